// The engine's frame loop and screen stack. Each frame ticks the scheduler (timers, then actions),
// switches to the screen pushed or popped since the last frame, draws the running screen through
// the design-resolution projection, shows it and drains the autorelease pool. Touches come in by
// finger id in window points (origin top-left) and go to the touch layers of the running screen.
// The stage knows when a frame would show something new, so a host may draw only then.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/NeverDestroyed.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"
#include "engine/scene/Screen.h"
#include "engine/scene/TextLabel.h"
#include "engine/scene/Touch.h"
#include "engine/scene/TouchDispatcher.h"
#include "engine/stage/GlSurface.h"
#include "engine/stage/ResolutionPolicy.h"

namespace engine {

class Stage {
public:
    static Stage& getInstance();

    // The surface is not owned; the stage draws on it until given another (or null).
    void setSurface(GlSurface* surface);
    GlSurface* getSurface() const { return surface_; }

    void setDesignResolutionSize(const Size& size, ResolutionPolicy policy);
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    // The design size, in points; the frame size until a design resolution is set.
    Size getWinSize() const;
    Size getFrameSize() const;
    // Where the design area lies on the frame, in pixels from its bottom-left corner.
    Rect getViewport() const;
    // A window point (origin top-left) in design coordinates (origin bottom-left).
    Point convertToGl(const Point& windowPoint) const;

    float getContentScaleFactor() const;
    void setContentScaleFactor(float factor);
    double getAnimationInterval() const { return animationInterval_; }
    void setAnimationInterval(double seconds);
    // A draw-call counter in the bottom-left corner.
    void setDisplayStats(bool display) { displayStats_ = display; }
    bool isDisplayStats() const { return displayStats_; }

    // Screen changes take effect at the start of the next frame; until then the running screen
    // stays the one drawn last.
    void runWithScreen(Screen* screen);
    void pushScreen(Screen* screen);
    void replaceScreen(Screen* screen);
    void popScreen();
    void popToRootScreen();
    Screen* getRunningScreen() const { return running_.get(); }
    size_t getScreenCount() const { return stack_.size(); }
    // Every screen leaves (exits and is cleaned up); touches are forgotten.
    void end();

    // Always draws, whether needed or not.
    void drawFrame();
    // Whether the next frame would differ from the last one drawn: the scene changed, a screen
    // change waits, an action runs, a timer is due, a touch came in or a frame was asked for.
    bool needsFrame() const;
    // Seconds until a frame is needed without anything else happening (a timer falls due): 0
    // when one is needed now, empty when only an event or a host call can make one needed.
    std::optional<double> getSecondsToNextFrame() const;
    // The next frame is needed (the surface was resized, exposed or recreated).
    void requestFrame() { frameRequested_ = true; }
    // Draw calls of the last frame drawn.
    unsigned getDrawCallCount() const { return drawCalls_; }

    // GL state as the engine expects it at the start of a frame.
    void restoreGlDefaults();
    // After the context was recreated: forget the state cache, link the shaders again and
    // rebuild every texture.
    void reloadGraphics();
    // The running screen drawn again (time does not move), read back; null without a surface.
    Image* captureFrame();
    bool saveScreenshot(const std::string& path);

    void handleTouchBegan(int id, const Point& windowPoint);
    void handleTouchMoved(int id, const Point& windowPoint);
    void handleTouchEnded(int id, const Point& windowPoint);
    void handleTouchCancelled(int id, const Point& windowPoint);
    size_t getActiveTouchCount() const { return touches_.size(); }

private:
    friend class NeverDestroyed<Stage>;
    Stage() = default;
    void popToScreenStackLevel(size_t level);
    void switchScreen();
    bool render();
    void drawStats();
    Touch* findTouch(int id, const char* phase);
    void finishTouch(int id, const Point& windowPoint, const char* phase,
                     void (TouchDispatcher::*deliver)(Touch*));

    GlSurface* surface_ = nullptr;
    std::optional<Size> designSize_;
    ResolutionPolicy policy_ = ResolutionPolicy::ExactFit;
    double animationInterval_ = 1.0 / 60;
    bool displayStats_ = false;
    std::optional<double> lastFrameTime_;
    unsigned drawCalls_ = 0;
    bool frameRequested_ = true;

    std::vector<RefPtr<Screen>> stack_;
    RefPtr<Screen> running_;
    RefPtr<Screen> next_;
    bool cleanupRunning_ = false;

    std::map<int, RefPtr<Touch>> touches_;
    RefPtr<TextLabel> statsLabel_;
};

}  // namespace engine
