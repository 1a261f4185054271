/*
 * Runs the frames and keeps the screen stack. A pushed or replacing screen waits in next_ until
 * drawFrame() has ticked the scheduler; switchScreen() then moves it to running_, and render()
 * draws it. Touches are held by finger id from began to ended or cancelled and delivered in design
 * coordinates. A host may sleep for as long as getSecondsToNextFrame() says, so a change that
 * neither SceneChange, an action nor a timer reports has to call requestFrame().
 */
#include "engine/stage/Stage.h"

#include <algorithm>
#include <cmath>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Color4F.h"
#include "engine/base/FormatString.h"
#include "engine/base/NeverDestroyed.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/render/DrawPrimitives.h"
#include "engine/render/GlState.h"
#include "engine/render/RenderState.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/TextureRegistry.h"
#include "engine/scene/SceneChange.h"
#include "engine/scene/TouchDispatcher.h"

namespace engine {

namespace {

// Frames start black and opaque.
constexpr Color4F kClearColor(0, 0, 0, 1);
constexpr const char* kStatsFont = "fonts/Arial Narrow.ttf";
constexpr float kStatsFontSize = 14;

// Frame pixels per design point on each axis, by policy.
Size viewportScale(const Size& frame, const Size& design, ResolutionPolicy policy) {
    // Guards the divisions below; with no design resolution set, a missing surface gives a zero
    // size here.
    if (design.width <= 0 || design.height <= 0) {
        return {1, 1};
    }
    const float x = frame.width / design.width;
    const float y = frame.height / design.height;
    // A 960 x 640 frame with a 480 x 360 design has x = 2 and y = 1.78. NoBorder takes 2 for both,
    // making 960 x 720 and cropping 80 pixels of height; ShowAll takes 1.78, making 853 x 640 with
    // borders at the sides; ExactFit keeps the two different scales.
    switch (policy) {
        case ResolutionPolicy::NoBorder:
            return {std::max(x, y), std::max(x, y)};
        case ResolutionPolicy::ShowAll:
            return {std::min(x, y), std::min(x, y)};
        case ResolutionPolicy::ExactFit:
            break;
    }
    return {x, y};
}

}  // namespace

Stage& Stage::getInstance() {
    static NeverDestroyed<Stage> stage;
    return *stage;
}

void Stage::setSurface(GlSurface* surface) {
    surface_ = surface;
    requestFrame();
    // Until a design resolution is set the win size is the frame size, so it changes with the
    // surface.
    RenderState::shared().setWinSize(getWinSize());
}

void Stage::setDesignResolutionSize(const Size& size, ResolutionPolicy policy) {
    if (size.width <= 0 || size.height <= 0) {
        log(LogPriority::Error, "engine", "design resolution %g x %g refused", size.width,
            size.height);
        return;
    }
    designSize_ = size;
    policy_ = policy;
    requestFrame();
    RenderState::shared().setWinSize(size);
}

Size Stage::getWinSize() const {
    return designSize_ ? *designSize_ : getFrameSize();
}

Size Stage::getFrameSize() const {
    return surface_ ? surface_->getFrameSize() : Size();
}

Rect Stage::getViewport() const {
    const Size frame = getFrameSize();
    const Size design = getWinSize();
    const Size scale = viewportScale(frame, design, policy_);
    const Size size(design.width * scale.width, design.height * scale.height);
    // Centred on the frame. The origin goes negative where the content overflows: 720 pixels of
    // height on a 640-pixel frame start at -40.
    return {(frame.width - size.width) / 2, (frame.height - size.height) / 2, size.width,
            size.height};
}

// Flips y, takes off the viewport's origin and scales pixels to design points. With a 960 x 640
// frame and a 480 x 320 design, window point (100, 40) gets glY 600 and ends as (50, 300). The
// point must be in the same units as the frame size, since no other ratio is applied.
Point Stage::convertToGl(const Point& windowPoint) const {
    const Rect viewport = getViewport();
    if (viewport.size.width <= 0 || viewport.size.height <= 0) {
        return windowPoint;
    }
    const Size design = getWinSize();
    const float glY = getFrameSize().height - windowPoint.y;
    return {(windowPoint.x - viewport.origin.x) * design.width / viewport.size.width,
            (glY - viewport.origin.y) * design.height / viewport.size.height};
}

float Stage::getContentScaleFactor() const {
    return RenderState::shared().getContentScaleFactor();
}

void Stage::setContentScaleFactor(float factor) {
    RenderState::shared().setContentScaleFactor(factor);
}

// Stored for the host to read; drawFrame() does not pace itself by it. Zero and negative values
// leave the old interval.
void Stage::setAnimationInterval(double seconds) {
    if (seconds > 0) {
        animationInterval_ = seconds;
    }
}

void Stage::runWithScreen(Screen* screen) {
    if (!stack_.empty()) {
        log(LogPriority::Error, "engine", "the stage already runs a screen; pushing instead");
    }
    pushScreen(screen);
}

void Stage::pushScreen(Screen* screen) {
    if (!screen) {
        return;
    }
    // The covered screen stays on the stack and will return, so it exits without being cleaned up.
    cleanupRunning_ = false;
    stack_.emplace_back(screen);
    // There is one waiting slot: of two screens pushed between frames both go on the stack, but
    // only the second is entered.
    next_.reset(screen);
}

void Stage::replaceScreen(Screen* screen) {
    // With an empty stack there is nothing to replace, so this becomes a push; a null screen is
    // dropped there.
    if (!screen || stack_.empty()) {
        pushScreen(screen);
        return;
    }
    cleanupRunning_ = true;
    // If the old screen is the running one, running_ keeps it alive until switchScreen() has let
    // it exit.
    stack_.back().reset(screen);
    next_.reset(screen);
}

void Stage::popScreen() {
    if (stack_.empty()) {
        return;
    }
    stack_.pop_back();
    // Popping the last screen ends the stage at once instead of waiting for the next frame.
    if (stack_.empty()) {
        end();
        return;
    }
    cleanupRunning_ = true;
    next_ = stack_.back();
}

void Stage::popToRootScreen() {
    popToScreenStackLevel(1);
}

// The screens above the level leave at once; the one below shows from the next frame.
void Stage::popToScreenStackLevel(size_t level) {
    if (stack_.size() <= level) {
        return;
    }
    while (stack_.size() > level) {
        // This reference keeps the screen alive past pop_back(), through its exit and cleanup.
        RefPtr<Screen> screen = stack_.back();
        stack_.pop_back();
        if (screen->isRunning()) {
            screen->onExit();
        }
        screen->cleanup();
    }
    // The screens taken off were cleaned up in the loop, so switchScreen() must not do it again.
    cleanupRunning_ = false;
    next_ = stack_.back();
}

void Stage::end() {
    for (auto screen = stack_.rbegin(); screen != stack_.rend(); ++screen) {
        if ((*screen)->isRunning()) {
            (*screen)->onExit();
        }
        (*screen)->cleanup();
    }
    // The running screen may be off the stack already, as when popScreen() removes the last one
    // and calls end(), and then the loop above has missed it.
    if (running_ && running_->isRunning()) {
        running_->onExit();
        running_->cleanup();
    }
    stack_.clear();
    running_.reset();
    next_.reset();
    touches_.clear();
    TouchDispatcher::shared().clear();
    statsLabel_.reset();
    // Emptied so that the first frame after a restart gets a dt of 0, not the time spent stopped.
    lastFrameTime_.reset();
}

void Stage::switchScreen() {
    // A push and a pop between two frames lead back to the running screen, which then neither
    // exits nor enters again.
    if (next_ == running_.get()) {
        next_.reset();
        return;
    }
    if (running_ && running_->isRunning()) {
        running_->onExit();
        if (cleanupRunning_) {
            running_->cleanup();
        }
    }
    running_ = next_;
    // Both are reset before onEnter(), so a screen change asked for from there is kept and waits
    // for the next frame.
    next_.reset();
    cleanupRunning_ = false;
    if (running_) {
        running_->onEnter();
    }
}

void Stage::drawFrame() {
    const double now = Clock::current().now();
    // The first frame, and a clock that went backwards, give a dt of 0.
    const float dt = lastFrameTime_ ? static_cast<float>(std::max(0.0, now - *lastFrameTime_)) : 0;
    lastFrameTime_ = now;
    Scheduler::shared().update(dt);
    // Comes after the scheduler, so a change made by a timer or an action already shows in this
    // frame.
    if (next_) {
        switchScreen();
    }
    // If nothing could be drawn, the frame request and the pending scene changes stay, so
    // needsFrame() goes on reporting them.
    if (render()) {
        drawCalls_ = RenderState::shared().getDrawCallCount();
        surface_->swapBuffers();
        // What changed while the frame was drawn is in it.
        frameRequested_ = false;
        SceneChange::clear();
    }
    // Drained last, and also when nothing was drawn, because the scheduler has run either way.
    AutoreleasePool::current().drain();
}

bool Stage::needsFrame() const {
    const std::optional<double> seconds = getSecondsToNextFrame();
    return seconds && *seconds <= 0;
}

std::optional<double> Stage::getSecondsToNextFrame() const {
    if (frameRequested_ || next_ || SceneChange::isPending() ||
        ActionManager::shared().hasRunningActions()) {
        return 0.0;
    }
    const std::optional<double> due = Scheduler::shared().getNextDueTime();
    if (!due) {
        return std::nullopt;
    }
    // A timer that is overdue gives 0 rather than a negative wait.
    return std::max(0.0, *due - Clock::current().now());
}

// Shared by drawFrame() and captureFrame(), so it neither advances time, swaps buffers nor clears
// the frame request.
bool Stage::render() {
    if (!surface_ || !surface_->makeCurrent()) {
        return false;
    }
    RenderState& state = RenderState::shared();
    // Set anew for each frame, since without a design resolution it follows a surface that can be
    // resized without the stage being told.
    state.setWinSize(getWinSize());
    restoreGlDefaults();
    GlState::shared().clear(kClearColor);
    state.resetDrawCallCount();
    state.loadIdentity();
    if (running_) {
        running_->visit();
    }
    if (displayStats_) {
        drawStats();
    }
    return true;
}

// The text is made before the label is visited, so the number shown leaves out the label's own
// drawing.
void Stage::drawStats() {
    const std::string text =
        formatString("%u draw calls", RenderState::shared().getDrawCallCount());
    if (!statsLabel_) {
        statsLabel_.reset(TextLabel::create(text, kStatsFont, kStatsFontSize));
        statsLabel_->setAnchorPoint(Point());
    }
    statsLabel_->setString(text);
    statsLabel_->visit();
}

void Stage::restoreGlDefaults() {
    GlState::shared().restoreDefaults();
    const Rect viewport = getViewport();
    // GL takes whole pixels. Origin and size are rounded separately: a ShowAll viewport starting
    // at 53.3 with width 853.3 becomes 53 and 853.
    const Rect pixels(std::round(viewport.origin.x), std::round(viewport.origin.y),
                      std::round(viewport.size.width), std::round(viewport.size.height));
    GlState::shared().viewport(
        {static_cast<int>(pixels.origin.x), static_cast<int>(pixels.origin.y),
         static_cast<int>(pixels.size.width), static_cast<int>(pixels.size.height)});
    RenderState::shared().setViewport(pixels);
    const Size design = getWinSize();
    // One unit is one design point with the origin at the bottom left; the viewport does the
    // scaling to pixels.
    RenderState::shared().setProjection(Matrix4::orthographic(0, design.width, 0, design.height));
}

void Stage::reloadGraphics() {
    requestFrame();
    // Goes before the rebuilding: cached values describe the old context, and a call skipped
    // because of them would leave the new one unset. The new context must be current by now.
    GlState::shared().invalidate();
    ShaderCache::shared().reloadDefaultShaders();
    reinitDrawPrimitives();
    TextureRegistry::shared().reloadAll();
}

// Draws again because the back buffer's content cannot be relied on after a swap. Without a swap
// here, the window keeps showing its last frame.
Image* Stage::captureFrame() {
    const unsigned drawCalls = drawCalls_;
    if (!render()) {
        return nullptr;
    }
    drawCalls_ = drawCalls;
    const Size frame = getFrameSize();
    return Image::createFromFramebuffer(0, 0, static_cast<int>(frame.width),
                                        static_cast<int>(frame.height));
}

// The picture the window shows: a window has no transparency, whatever the frame's alpha.
bool Stage::saveScreenshot(const std::string& path) {
    Image* frame = captureFrame();
    if (!frame) {
        log(LogPriority::Error, "engine", "no frame to save as %s", path.c_str());
        return false;
    }
    frame->makeOpaque();
    return frame->saveToPng(path);
}

void Stage::handleTouchBegan(int id, const Point& windowPoint) {
    // What a touch changes is not all made through the node setters (a gesture's own state).
    requestFrame();
    if (touches_.count(id)) {
        log(LogPriority::Warn, "engine", "touch %d began twice; the second is ignored", id);
        return;
    }
    // Put in the map before delivery, so a handler already finds it counted; the local reference
    // keeps it alive if the handler calls end().
    RefPtr<Touch> touch(Touch::create(id, convertToGl(windowPoint)));
    touches_[id] = touch;
    TouchDispatcher::shared().touchBegan(running_.get(), touch.get());
}

// An id can be unknown because end() cleared the map with a finger still down, or because its
// beginning was never delivered. The pointer returned is borrowed from the map; phase just words
// the warning.
Touch* Stage::findTouch(int id, const char* phase) {
    auto found = touches_.find(id);
    if (found == touches_.end()) {
        log(LogPriority::Warn, "engine", "touch %d %s without beginning; ignored", id, phase);
        return nullptr;
    }
    return found->second.get();
}

void Stage::handleTouchMoved(int id, const Point& windowPoint) {
    requestFrame();
    if (Touch* touch = findTouch(id, "moved")) {
        touch->moveTo(convertToGl(windowPoint));
        TouchDispatcher::shared().touchMoved(touch);
    }
}

void Stage::handleTouchEnded(int id, const Point& windowPoint) {
    finishTouch(id, windowPoint, "ended", &TouchDispatcher::touchEnded);
}

void Stage::handleTouchCancelled(int id, const Point& windowPoint) {
    finishTouch(id, windowPoint, "cancelled", &TouchDispatcher::touchCancelled);
}

// Ended and cancelled touches differ only in the log word and the dispatcher method passed in.
void Stage::finishTouch(int id, const Point& windowPoint, const char* phase,
                        void (TouchDispatcher::*deliver)(Touch*)) {
    requestFrame();
    // Takes its own reference, since erasing the map entry drops the map's.
    RefPtr<Touch> touch(findTouch(id, phase));
    if (!touch) {
        return;
    }
    // Erased before delivery, so a handler no longer finds the touch counted and the id is free to
    // begin again.
    touches_.erase(id);
    touch->moveTo(convertToGl(windowPoint));
    (TouchDispatcher::shared().*deliver)(touch.get());
}

}  // namespace engine
