/*
 * Runs the product frame by frame and plays the host's part. The constructor prepares the host
 * environment, the asset path and the factory; start() must follow before the first frame(). Host
 * events reach the listener at once, while prev, next and exit wait in pendingActions_ until
 * performHostActions() is called.
 */
#include "apps/tessera/Session.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/core/FileStore.h"
#include "engine/stage/Stage.h"
#include "generic/app/GenericApp.h"
#include "generic/app/HostBridge.h"
#include "generic/app/RendererEntry.h"
#include "generic/puzzle/VTGenPuzzle.h"
#include "host/shared/ShownBoard.h"
#include "product/app/RgnHostBridge.h"
#include "product/app/TesseraApp.h"
#include "product/gui/VTRgnGuiBoard.h"

using engine::Point;
using engine::Stage;
using nlohmann::json;

namespace {

constexpr const char* kAssetsFromProgram = TESSERA_ASSETS_FROM_PROGRAM;

// Where the package puts the assets beside this program.
std::string assetsFolder() {
    // With an error_code a failed read gives an empty path instead of throwing, which leaves
    // kAssetsFromProgram alone as the folder.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return (program.parent_path() / kAssetsFromProgram).lexically_normal().string();
}

}  // namespace

Session::Session(const SessionOptions& options, EventListener listener)
    : options_(options), listener_(std::move(listener)) {
    DesktopHostOptions host;
    host.density = options.density;
    host.tablet = options.tablet;
    host.width = options.width;
    host.height = options.height;
    environment_ = std::make_unique<HostEnvironment>(
        options.dataDir, host, [this](const HostEvent& event) { onHostEvent(event); });
    engine::FileStore::getInstance().addSearchPath(assetsFolder());
    TesseraApp::installFactory();
}

Session::~Session() {
    // The application is destroyed while the surface is still shared; environment_ outlives both,
    // since members go after this body.
    destroyApplication();
    engine::GlSurface::setShared(nullptr);
}

std::optional<std::string> Session::start(engine::GlSurface* surface) {
    if (auto error = volume_.install(options_.puzzles)) {
        return error;
    }
    engine::GlSurface::setShared(surface);
    // Index 0 agrees with the initial puzzleIndex_, and the parameters are set before the renderer
    // starts.
    HostBridge::nativeSetPuzzleParams(volume_.getPuzzleIds().front(), PuzzleVolume::kVolumeId, 0,
                                      volume_.size());
    rendererInit(options_.width, options_.height);
    return std::nullopt;
}

double Session::getFrameInterval() const {
    return Stage::getInstance().getAnimationInterval();
}

void Session::frame(double seconds) {
    // Without a virtual clock the seconds are ignored.
    if (engine::VirtualClock* clock = environment_->getVirtualClock()) {
        clock->advance(seconds);
    }
    Stage::getInstance().drawFrame();
}

void Session::onHostEvent(const HostEvent& event) {
    if (listener_) {
        listener_(event);
    }
    if (event.name == "prev" || event.name == "next" || event.name == "exit") {
        pendingActions_.push_back(event.name);
    }
}

bool Session::performHostActions() {
    std::vector<std::string> actions;
    // Emptied by a swap first: an event raised during a switch joins the next call's queue and
    // cannot disturb the loop below.
    actions.swap(pendingActions_);
    for (const std::string& action : actions) {
        if (action == "exit") {
            // Actions queued after exit are still carried out, and the flag is not cleared, so
            // later calls return false too.
            exitRequested_ = true;
        } else {
            const int step = action == "next" ? 1 : -1;
            const int index = puzzleIndex_ + step;
            // There is no wrapping: in a volume of 3 at index 2, next gives 3 and is dropped.
            if (index >= 0 && index < volume_.size()) {
                switchPuzzle(index);
            }
        }
    }
    return !exitRequested_;
}

void Session::switchPuzzle(int index) {
    puzzleIndex_ = index;
    // at() throws for an index outside the volume; performHostActions() checks beforehand, and
    // other callers must pass a valid one.
    HostBridge::nativeSetPuzzleParams(volume_.getPuzzleIds().at(static_cast<size_t>(index)),
                                      PuzzleVolume::kVolumeId, index, volume_.size());
}

VTRgnGuiBoard* Session::board() const {
    return ShownBoard::board();
}

Point Session::windowCentre() const {
    const engine::Size window = Stage::getInstance().getWinSize();
    return Point(window.width / 2, window.height / 2);
}

std::optional<Point> Session::windowPointOfCell(int row, int col) const {
    return ShownBoard::windowPointOfCell(row, col);
}

json Session::state() const {
    return ShownBoard::state();
}
