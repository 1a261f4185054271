// The region puzzle product's application: it installs the product factory at launch and shows
// each loaded puzzle on a board screen of its own, above the background.
#pragma once

#include "generic/app/GenericApp.h"

class TesseraApp : public GenericApp {
public:
    static constexpr uint32_t kFamilyColor = 0xAF5689FF;
    static constexpr uint32_t kFamilyColorMid = 0xEDD9E4FF;

    TesseraApp();

    // Makes TesseraApp the application the renderer starts.
    static void installFactory();

    bool applicationDidFinishLaunching() override;
    void loadPuzzle(std::string puzzleId, std::string volumeId, int puzzleIndex,
                    int volumeSize) override;
};
