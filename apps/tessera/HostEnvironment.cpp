/*
 * Sets up the process-wide services of a run and takes them down at its end: data folders, user
 * defaults, the desktop host, the puzzle factory and, on request, a virtual clock. As these are
 * shared by the whole process, two environments alive at once would undo each other's settings.
 */
#include "apps/tessera/HostEnvironment.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/FileStore.h"
#include "engine/core/UserDefaults.h"
#include "generic/model/VTGenPuzzleFactory.h"
#include "generic/puzzle/VTGenPuzzle.h"
#include "product/model/VTRgnPuzzleFactory.h"

namespace fs = std::filesystem;

HostEnvironment::HostEnvironment(const std::string& dataDir, DesktopHostOptions options,
                                 DesktopHostServices::EventListener listener) {
    const DataFolders folders = dataDir.empty() ? defaultDataFolders() : DataFolders{dataDir, ""};
    // A folder that cannot be created raises no exception here.
    std::error_code ignored;
    fs::create_directories(folders.writable, ignored);
    if (!folders.settings.empty()) {
        fs::create_directories(folders.settings, ignored);
    }
    engine::FileStore::getInstance().setWritablePath(folders.writable);
    engine::UserDefaults::shared().setFolder(folders.settings);
    auto host = std::make_unique<DesktopHostServices>(options, std::move(listener));
    // The pointer is taken before the move empties the unique_ptr; host() hands it out later.
    host_ = host.get();
    HostServices::install(std::move(host));
    VTRgnPuzzleFactory::initSharedFactory();
}

HostEnvironment::~HostEnvironment() {
    // The puzzle is unloaded first, while the factory, the host and the clock are still installed.
    VTGenPuzzle::unloadMainPuzzle();
    VTGenPuzzleFactory::setSharedFactory(nullptr);
    HostServices::install(nullptr);
    // Uninstalled before the member clock_ is destroyed, so that the shared clock never points to
    // a dead object.
    engine::Clock::install(nullptr);
    engine::UserDefaults::shared().setFolder("");
}

engine::VirtualClock& HostEnvironment::useVirtualClock() {
    clock_ = std::make_unique<engine::VirtualClock>();
    engine::Clock::install(clock_.get());
    return *clock_;
}

HostEnvironment::DataFolders HostEnvironment::defaultDataFolders() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_DATA_HOME counts as unset.
    const fs::path base =
        data && *data ? fs::path(data) : fs::path(home ? home : ".") / ".local" / "share";
    const fs::path family = base / DesktopHostServices::kFamilyName;
    std::error_code ignored;
    // With base /d, an existing /d/tessera/tessera makes /d/tessera the writable directory;
    // otherwise /d is writable and the settings go to /d/tessera.
    if (fs::is_directory(family / DesktopHostServices::kFamilyName, ignored)) {
        return {family.string(), ""};
    }
    return {base.string(), family.string()};
}
