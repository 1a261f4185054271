/*
 * Runs the whole application for a benchmark on a clock that the benchmark moves itself. The
 * constructor installs the shared surface, the application factory and an observer. Then start()
 * names a puzzle and starts the renderer, and each frame advances the clock before the stage
 * draws. The observer sets loaded_ when the puzzle reports that it is loaded, and that flag ends
 * the settle loops. Touches and cell queries go through the current board, which may be null.
 */
#include "bench/support/BoardSession.h"

#include <filesystem>

#include "engine/core/NotificationCenter.h"
#include "engine/core/UserDefaults.h"
#include "engine/stage/Stage.h"
#include "generic/app/HostBridge.h"
#include "generic/app/RendererEntry.h"
#include "generic/model/Notifications.h"
#include "generic/puzzle/VTAppUtils.h"
#include "generic/puzzle/VTGenPuzzle.h"
#include "product/app/TesseraApp.h"
#include "product/gui/VTRgnGuiBoard.h"

namespace fs = std::filesystem;
using engine::Point;
using engine::Stage;

namespace {

constexpr const char* kVolumeId = "volume";
constexpr double kTapSeconds = 0.05;
// Far more than a layout takes; a board that never settles stops the loop.
constexpr int kMaxSettleFrames = 100;
constexpr int kFinger = 1;
// Without it the first tap shows the cursor tip instead of painting.
constexpr const char* kCursorTipShownKey = "CursorTipWasShown";

}  // namespace

engine::HeadlessSurface* BoardSession::surface() {
    // Created on the first call and kept for the process. A null result is kept too, so creation
    // is not tried again.
    static std::unique_ptr<engine::HeadlessSurface> shared =
        engine::HeadlessSurface::create(engine::Size(kWindowWidth, kWindowHeight));
    return shared.get();
}

BoardSession::BoardSession(BenchEnvironment& environment) : environment_(environment) {
    engine::UserDefaults::shared().setBoolForKey(kCursorTipShownKey, true);
    engine::GlSurface::setShared(surface());
    TesseraApp::installFactory();
    engine::NotificationCenter::shared().addObserver(
        this, NOTIFY_SYSTEM_PUZZLE_LOADED, [this](engine::RefObject*) { loaded_ = true; });
}

BoardSession::~BoardSession() {
    // The application goes first, while the shared surface is still set. The observer's lambda
    // holds this, so it must be removed before the object is gone.
    end();
    engine::NotificationCenter::shared().removeAllObservers(this);
    engine::GlSurface::setShared(nullptr);
}

void BoardSession::start(const std::string& puzzleId) {
    puzzleId_ = puzzleId;
    // Cleared before the renderer starts; a flag left from an earlier puzzle would end the settle
    // loop after 0 frames.
    loaded_ = false;
    HostBridge::nativeSetPuzzleParams(puzzleId, kVolumeId, 0, 1);
    rendererInit(kWindowWidth, kWindowHeight);
}

int BoardSession::drawUntilSettled() {
    return frameUntilSettled(&BoardSession::frame);
}

int BoardSession::runUntilSettled() {
    return frameUntilSettled(&BoardSession::frameWithoutDrawing);
}

int BoardSession::frameUntilSettled(void (BoardSession::*frame)(double)) {
    int frames = 0;
    // The flag is tested before each frame, so the frame that sets it is counted: set during the
    // third frame, the result is 3. A result of kMaxSettleFrames can mean that the board never
    // loaded.
    while (!loaded_ && frames < kMaxSettleFrames) {
        (this->*frame)(getFrameInterval());
        ++frames;
    }
    return frames;
}

void BoardSession::end() {
    destroyApplication();
    // Empty when nothing was started since the last end(), so there is no folder to clear.
    if (puzzleId_.empty()) {
        return;
    }
    const fs::path folder = VTAppUtils::getDataDir(puzzleId_)->getString();
    // With an error code, a folder that cannot be opened gives an empty loop, and an entry that
    // cannot be removed stays.
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.path().filename() != VTGenPuzzle::kCafFileName) {
            fs::remove(entry.path(), ignored);
        }
    }
    puzzleId_.clear();
}

void BoardSession::frame(double seconds) {
    environment_.clock().advance(seconds);
    Stage::getInstance().drawFrame();
}

void BoardSession::frameWithoutDrawing(double seconds) {
    Stage& stage = Stage::getInstance();
    engine::GlSurface* surface = stage.getSurface();
    // Taken off for this one frame and put back after it, so later frames draw again.
    stage.setSurface(nullptr);
    frame(seconds);
    stage.setSurface(surface);
}

bool BoardSession::frameIfNeeded(double seconds) {
    // Time moves on even when no frame is drawn, so skipped ticks still count towards timers.
    environment_.clock().advance(seconds);
    if (!Stage::getInstance().needsFrame()) {
        return false;
    }
    Stage::getInstance().drawFrame();
    return true;
}

double BoardSession::getFrameInterval() const {
    return Stage::getInstance().getAnimationInterval();
}

// Needs a board; callers check for null first.
Point BoardSession::middleOfVisibleGrid() const {
    const engine::Rect visible = board()->getGridVisibleBounds();
    return Point(visible.getMidX(), visible.getMidY());
}

int BoardSession::getMiddleCellIndex() const {
    return board() ? board()->getCellIndexAt(middleOfVisibleGrid()) : -1;
}

void BoardSession::tapMiddleCell() {
    if (!board()) {
        return;
    }
    const Point point = windowPoint(board()->getCellCenterAt(middleOfVisibleGrid()));
    Stage& stage = Stage::getInstance();
    stage.handleTouchBegan(kFinger, point);
    // The clock moves between the two touches, so they are 0.05 seconds apart in virtual time.
    environment_.clock().advance(kTapSeconds);
    stage.handleTouchEnded(kFinger, point);
}

VTRgnGuiBoard* BoardSession::board() const {
    return engine::as<VTRgnGuiBoard>(HostBridge::guiBoardSceneBoard());
}

unsigned BoardSession::getDrawCallCount() const {
    return Stage::getInstance().getDrawCallCount();
}

Point BoardSession::windowPoint(const Point& boardPoint) const {
    const Point world = board()->convertToWorldSpace(boardPoint);
    // Flips y, as window points count down from the top: with a window height of 1280, world y 300
    // becomes 980.
    return Point(world.x, Stage::getInstance().getWinSize().height - world.y);
}
