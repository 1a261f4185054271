// The model's view of the main puzzle: what it asks of the puzzle being played, answered from
// VTGenPuzzle::mainPuzzle() and VTAppUtils. The main puzzle installs it when it loads.
#pragma once

#include "generic/model/LoadedPuzzleContext.h"

class MainPuzzleContext : public LoadedPuzzleContext {
public:
    static const MainPuzzleContext& shared();

    std::optional<std::string> getPuzzleId() const override;
    VTGenFormatHeader* getHeader() const override;
    int64_t getPlayTime() const override;
    std::optional<std::string> getDataDir(std::string_view puzzleId) const override;
    bool isSafePuzzleId(std::string_view puzzleId) const override;
    const char* getLogTag() const override;
};
