/*
 * Runs the puzzle app inside a web page. start sets up files, host, volume, surface and input in
 * that order, then chooses a puzzle and starts the renderer; after that each tick does the waiting
 * work and draws if a frame is needed. Input handlers turn CSS positions into window points and
 * pass them on at once, while puzzle switches wait in pendingActions_ for the next tick. Progress
 * is written by autosave, save or pageHidden and then handed to storage_ to be synced.
 */
#include "host/web/WebPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Clock.h"
#include "engine/core/FileStore.h"
#include "engine/core/Log.h"
#include "engine/core/UserDefaults.h"
#include "engine/render/GlState.h"
#include "engine/stage/Stage.h"
#include "generic/app/GenericApp.h"
#include "generic/app/HostBridge.h"
#include "generic/app/RendererEntry.h"
#include "generic/format/VTGenFormatColor.h"
#include "generic/model/VTGenModelHistory.h"
#include "generic/puzzle/VTGenPuzzle.h"
#include "host/shared/ShownBoard.h"
#include "host/web/WebHostServices.h"
#include "product/app/RgnHostBridge.h"
#include "product/app/TesseraApp.h"
#include "product/format/VTRgnFormatData.h"
#include "product/model/VTRgnPuzzleFactory.h"

using engine::Point;
using engine::Stage;

namespace fs = std::filesystem;

extern "C" {
// library_page.js: the page's ready promise is kept.
void tessera_web_ready();
}

namespace {

constexpr const char* kLogTag = "tessera";
constexpr const char* kAssetsFolder = "/assets";
// While changes come, the progress is written at most once in this long.
constexpr double kAutosaveSeconds = 1;
// The puzzleChanged code that sets loaded_, without which the page is not told that the player is
// ready.
constexpr int kPuzzleLoadedCode = 5;
// "colour K" chooses the palette colour K.
constexpr std::string_view kColourCommand = "colour ";
// DOM wheel deltas in pixels; one wheel step of the desktop player is this many.
constexpr double kPixelsPerWheelStep = 100;

// The bundled puzzles, in the order of their folder names.
std::vector<std::string> bundledPuzzles() {
    // A folder that cannot be opened gives an empty list instead of an exception, and start then
    // fails on the volume.
    std::vector<std::string> folders;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(WebPlayer::kPuzzlesFolder, error)) {
        folders.push_back(entry.path().string());
    }
    // Directory order is unspecified, while a puzzle's index depends on this order. The sort
    // compares text, so a folder named "10" comes before one named "2".
    std::sort(folders.begin(), folders.end());
    return folders;
}

}  // namespace

WebPlayer& WebPlayer::shared() {
    // Made on the first call and kept until the program ends. The browser callbacks and the host's
    // listener hold its address, so it must not move or go away.
    static WebPlayer player;
    return player;
}

bool WebPlayer::start(int puzzleIndex) {
    engine::FileStore& files = engine::FileStore::getInstance();
    // The paths come first, before the volume is installed.
    files.setWritablePath(WebStorage::kFolder);
    files.addSearchPath(kAssetsFolder);
    auto host = std::make_unique<WebHostServices>(
        [this](const std::string& event, int code) { onHostEvent(event, code); });
    // HostServices::install takes over ownership, so the plain pointer is taken before the move
    // and kept for later setPage calls.
    host_ = host.get();
    HostServices::install(std::move(host));
    VTRgnPuzzleFactory::initSharedFactory();
    TesseraApp::installFactory();
    if (auto error = volume_.install(bundledPuzzles())) {
        engine::log(engine::LogPriority::Error, kLogTag, "no volume: %s", error->c_str());
        return false;
    }
    // Past this check index 0 is valid, which the fallback for an index out of range below relies
    // on.
    if (volume_.size() == 0) {
        engine::log(engine::LogPriority::Error, kLogTag, "the volume holds no puzzle");
        return false;
    }
    surface_ = engine::WebSurface::create(kCanvas);
    if (!surface_) {
        return false;
    }
    // The host has to know the real page before a puzzle is chosen; until then it answers with its
    // default size and a ratio of 1.
    host_->setPage(surface_->getPageSize(), surface_->getDevicePixelRatio());
    engine::GlSurface::setShared(surface_.get());
    listenToInput();
    storage_.checkLastPage();
    // With 12 puzzles, 0 to 11 are taken as they are, while -1 and 12 both become 0.
    puzzleIndex_ = puzzleIndex >= 0 && puzzleIndex < volume_.size() ? puzzleIndex : 0;
    switchPuzzle(puzzleIndex_);
    const engine::Size frame = surface_->getFrameSize();
    rendererInit(static_cast<int>(frame.width), static_cast<int>(frame.height));
    return true;
}

// Called once the surface exists, because the handlers reach it through windowPoint. The player is
// passed as user data, since the callbacks are static and have no this.
void WebPlayer::listenToInput() {
    emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, onTouch);
    emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, onMouse);
    // Moves and releases outside the canvas still belong to a drag that began on it.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, onMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, onMouse);
    emscripten_set_wheel_callback(kCanvas, this, EM_TRUE, onWheel);
    emscripten_set_webglcontextlost_callback(kCanvas, this, EM_TRUE, onContextLost);
    emscripten_set_webglcontextrestored_callback(kCanvas, this, EM_TRUE, onContextRestored);
}

// Handled, the loss lets the browser give the context back.
EM_BOOL WebPlayer::onContextLost(int, const void*, void* player) {
    // Ticks go on during the loss, with saving and page switches, but this flag keeps them from
    // drawing.
    static_cast<WebPlayer*>(player)->contextLost_ = true;
    engine::GlState::shared().contextLost();
    return EM_TRUE;
}

// As a device host's second init: the textures and programs are made again in the new context.
EM_BOOL WebPlayer::onContextRestored(int, const void*, void* player) {
    auto* self = static_cast<WebPlayer*>(player);
    // Cleared so that the next tick may draw again.
    self->contextLost_ = false;
    const engine::Size frame = self->surface_->getFrameSize();
    rendererInit(static_cast<int>(frame.width), static_cast<int>(frame.height));
    return EM_TRUE;
}

// CSS pixels to window points: at a ratio of 2, (100, 50) becomes (200, 100). cellCentre goes the
// opposite way.
Point WebPlayer::windowPoint(long cssX, long cssY) const {
    const float ratio = surface_->getDevicePixelRatio();
    return Point(static_cast<float>(cssX) * ratio, static_cast<float>(cssY) * ratio);
}

EM_BOOL WebPlayer::onTouch(int type, const EmscriptenTouchEvent* event, void* player) {
    auto* self = static_cast<WebPlayer*>(player);
    Stage& stage = Stage::getInstance();
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        // The event lists the fingers resting on the page as well as those it is about. Without
        // this test a finger held still would begin or end along with another one.
        if (!touch.isChanged) {
            continue;
        }
        const int id = static_cast<int>(touch.identifier);
        const Point point = self->windowPoint(touch.targetX, touch.targetY);
        switch (type) {
            case EMSCRIPTEN_EVENT_TOUCHSTART:
                stage.handleTouchBegan(id, point);
                break;
            case EMSCRIPTEN_EVENT_TOUCHMOVE:
                stage.handleTouchMoved(id, point);
                break;
            case EMSCRIPTEN_EVENT_TOUCHEND:
                stage.handleTouchEnded(id, point);
                break;
            default:
                stage.handleTouchCancelled(id, point);
                break;
        }
    }
    // Returning true stops the browser's default action, such as scrolling or the mouse events it
    // would make up from the same touch.
    return EM_TRUE;
}

EM_BOOL WebPlayer::onMouse(int type, const EmscriptenMouseEvent* event, void* player) {
    auto* self = static_cast<WebPlayer*>(player);
    // DOM buttons: 0 the main one, 2 the secondary one; the middle one is not a finger.
    if (event->button == 1) {
        return EM_FALSE;
    }
    const auto button =
        event->button == 2 ? MouseFingers::Button::Right : MouseFingers::Button::Left;
    const Point point = self->windowPoint(event->targetX, event->targetY);
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            self->fingers_.press(button, point);
            break;
        case EMSCRIPTEN_EVENT_MOUSEMOVE:
            self->fingers_.move(point);
            break;
        default:
            self->fingers_.release(button, point);
            break;
    }
    // Only the press is kept from the browser. Moves and releases are heard on the whole document,
    // so the rest of the page must still get its default handling of them.
    return type == EMSCRIPTEN_EVENT_MOUSEDOWN ? EM_TRUE : EM_FALSE;
}

EM_BOOL WebPlayer::onWheel(int, const EmscriptenWheelEvent* event, void* player) {
    auto* self = static_cast<WebPlayer*>(player);
    // The sign is turned, as DOM deltas grow when scrolling down: -100 pixels is one step up, 50
    // pixels is half a step down. Deltas in lines or pages are taken as steps without scaling.
    const double steps =
        event->deltaMode == DOM_DELTA_PIXEL ? -event->deltaY / kPixelsPerWheelStep : -event->deltaY;
    MouseFingers::pinch(self->windowPoint(event->mouse.targetX, event->mouse.targetY),
                        MouseFingers::wheelFactor(static_cast<float>(steps)));
    return EM_TRUE;
}

// The order matters: switches and a new page size come before drawing so that this frame already
// shows them, and the ready check comes last because it needs a stage with no frame outstanding.
// The pool covers the whole tick.
void WebPlayer::tick() {
    engine::AutoreleasePool pool;
    performHostActions();
    followPage();
    autosave();
    storage_.retryIfDue(engine::Clock::current().now());
    Stage& stage = Stage::getInstance();
    if (!contextLost_ && stage.needsFrame()) {
        stage.drawFrame();
    }
    announceWhenSettled();
}

// The moves to another puzzle are only noted here, as the event may arrive in the middle of a
// touch. Events not named here are dropped.
void WebPlayer::onHostEvent(const std::string& event, int code) {
    if (event == "puzzleChanged" && code == kPuzzleLoadedCode) {
        loaded_ = true;
    }
    if (event == "prev" || event == "next") {
        pendingActions_.push_back(event);
    }
}

// A puzzle switch runs between frames, never inside the touch that asked for it. The page has
// nowhere to exit to: the board stays.
void WebPlayer::performHostActions() {
    std::vector<std::string> actions;
    // Swapped out before the loop, so an action queued while a puzzle is being switched waits for
    // the next tick and does not disturb the iteration.
    actions.swap(pendingActions_);
    for (const std::string& action : actions) {
        // Counted from the puzzle on show at that moment, so two "next" in one tick go from 3 to
        // 5. A step past either end of the volume is dropped.
        const int index = puzzleIndex_ + (action == "next" ? 1 : -1);
        if (index >= 0 && index < volume_.size()) {
            switchPuzzle(index);
        }
    }
}

// The index must be within the volume, since at() throws otherwise; both callers check it first.
void WebPlayer::switchPuzzle(int index) {
    puzzleIndex_ = index;
    HostBridge::nativeSetPuzzleParams(volume_.getPuzzleIds().at(static_cast<size_t>(index)),
                                      PuzzleVolume::kVolumeId, index, volume_.size());
}

void WebPlayer::command(std::string_view name) {
    if (name == "undo") {
        HostBridge::nativeUndo();
    } else if (name == "redo") {
        HostBridge::nativeRedo();
    } else if (name == "check") {
        HostBridge::nativeShowErrors();
    } else if (name == "restart") {
        HostBridge::nativeRestart();
    } else if (name == "hint") {
        RgnHostBridge::nativeShowHint();
    } else if (name == "prev" || name == "next") {
        // Queued like the host's own events, so the toolbar and the board share one way of
        // switching.
        pendingActions_.emplace_back(name);
    } else if (name.substr(0, kColourCommand.size()) == kColourCommand) {
        // "colour 3" selects 3. atoi gives 0 for text that is not a number, so such a command
        // selects colour 0.
        RgnHostBridge::nativeSetSelectedColor(
            std::atoi(std::string(name.substr(kColourCommand.size())).c_str()));
    } else {
        // The name may lack a closing zero byte, so its length is passed to the format. An unknown
        // command asks for no frame.
        engine::log(engine::LogPriority::Warn, kLogTag, "no command %.*s",
                    static_cast<int>(name.size()), name.data());
        return;
    }
    // A command may change what the board shows outside the scene's setters.
    Stage::getInstance().requestFrame();
}

void WebPlayer::setSetting(std::string_view key, bool value) {
    engine::UserDefaults& defaults = engine::UserDefaults::shared();
    // Stored and flushed before the change is announced, so whoever reads the setting in reply
    // finds the new value.
    defaults.setBoolForKey(std::string(key), value);
    defaults.flush();
    HostBridge::nativeSettingsChanged();
    Stage::getInstance().requestFrame();
}

std::string WebPlayer::palette() const {
    VTGenPuzzle* puzzle = VTGenPuzzle::mainPuzzle();
    auto* data = puzzle ? engine::as<VTRgnFormatData>(puzzle->getData()) : nullptr;
    nlohmann::json colours = nlohmann::json::array();
    const engine::ObjectArray* palette = data ? data->getPalette()->getColors() : nullptr;
    // An entry that is not a colour is written as 0 and not skipped, so that the position in the
    // list stays the colour id. Without a puzzle or its data the result is an empty list.
    for (size_t id = 0; palette && id < palette->count(); ++id) {
        auto* colour = engine::as<VTGenFormatColor>(palette->objectAtIndex(id));
        colours.push_back(colour ? colour->getRgb() : 0);
    }
    return colours.dump();
}

std::string WebPlayer::state() const {
    return ShownBoard::state().dump();
}

std::string WebPlayer::cellCentre(int row, int col) const {
    const std::optional<Point> point = ShownBoard::windowPointOfCell(row, col);
    if (!point) {
        return "null";
    }
    const float ratio = surface_->getDevicePixelRatio();
    return nlohmann::json::array({point->x / ratio, point->y / ratio}).dump();
}

// The canvas follows the window: a new size is a turned or resized device.
void WebPlayer::followPage() {
    const engine::Size pixels = surface_->getPixelSize();
    // A canvas without area, as when it is hidden, is ignored and the last frame size stays in
    // use.
    if (pixels == surface_->getFrameSize() || pixels.width < 1 || pixels.height < 1) {
        return;
    }
    // The host gets the new page before the renderer turns, so that a layout asking for the device
    // size during the turn is given the new one.
    host_->setPage(surface_->getPageSize(), surface_->getDevicePixelRatio());
    rendererRotate(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
}

void WebPlayer::autosave() {
    VTGenPuzzle* puzzle = VTGenPuzzle::mainPuzzle();
    const double now = engine::Clock::current().now();
    // After a save at 10.0 seconds, a change at 10.4 is written by the first tick from 11.0 on.
    // The time counts from the last save of whatever kind, as save and pageHidden both set it.
    if (!puzzle || !puzzle->getIsNeedSave() || now - lastSave_ < kAutosaveSeconds) {
        return;
    }
    save();
}

// The puzzle's save file and its move history, written as when the app closes, while the view
// goes on as it is: a trip to the background would stop its animations and timers.
void WebPlayer::save() {
    lastSave_ = engine::Clock::current().now();
    VTGenPuzzle* puzzle = VTGenPuzzle::mainPuzzle();
    if (!puzzle) {
        return;
    }
    puzzle->onPuzzleClosed(nullptr);
    // The history hangs on the board, which may not be there yet; the puzzle itself is written all
    // the same.
    if (VTGenModelHistory* history =
            puzzle->getBoard() ? puzzle->getBoard()->getHistory() : nullptr) {
        history->onClosing(nullptr);
    }
    // Comes after both writes, so that the sync takes up the files just written.
    storage_.sync();
}

// Everything is written, the view state too, as when the app goes to the background.
void WebPlayer::pageHidden() {
    // Marks the time as save does, so that autosave does not write again straight afterwards.
    lastSave_ = engine::Clock::current().now();
    if (GenericApp* app = GenericApp::shared()) {
        app->applicationDidEnterBackground();
    }
    storage_.sync();
}

void WebPlayer::pageShown() {
    if (GenericApp* app = GenericApp::shared()) {
        app->applicationWillEnterForeground();
    }
    Stage::getInstance().requestFrame();
}

// Once the board is laid out and drawn and nothing more is to come.
void WebPlayer::announceWhenSettled() {
    // Runs after the drawing in tick, so a frame still needed here means that something is moving
    // or has yet to appear. The announcement is made once, and later puzzle switches do not repeat
    // it.
    if (announced_ || !loaded_ || !ShownBoard::board() || Stage::getInstance().needsFrame()) {
        return;
    }
    announced_ = true;
    tessera_web_ready();
}
