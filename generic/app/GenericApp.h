// The application object the engine drives: it sets the stage up at launch, loads puzzles, stops
// the play clock and saves on the way to the background, and restarts the clock on the way back.
// The product's application derives from it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Screen.h"
#include "engine/scene/SolidColorLayer.h"
#include "engine/stage/Application.h"

class GenericApp : public engine::Application {
public:
    GenericApp() = default;
    ~GenericApp() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    // The host's language; the environment's when the host has no such method (logged).
    std::string getCurrentLanguage() override;

    virtual engine::Screen* getGuiBoardScene() const { return guiBoardScene_.get(); }
    virtual bool getIsForeground() const { return isForeground_; }
    virtual void loadPuzzle(std::string puzzleId, std::string volumeId, int puzzleIndex,
                            int volumeSize);
    virtual bool initInstance() { return true; }

    // 0xRRGGBBAA.
    uint32_t getFamilyColor() const { return familyColor_; }
    uint32_t getFamilyColorMid() const { return familyColorMid_; }
    // The background of every screen: the family's middle colour, blended with
    // (GL_ONE_MINUS_DST_COLOR, GL_ZERO).
    engine::SolidColorLayer* createBackgroundLayer() const;

    static void pauseDirector();
    static void playDirector();
    // The shared application as the generic one; null before one exists.
    static GenericApp* shared();

protected:
    // Sets both colours and publishes them to the views.
    void setFamilyColors(uint32_t color, uint32_t colorMid);

    engine::RefPtr<engine::Screen> guiBoardScene_;
    bool isForeground_ = false;
    uint32_t familyColor_ = 0;
    uint32_t familyColorMid_ = 0;
};
