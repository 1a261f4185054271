#include "apps/tessera/HostEnvironment.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/FileStore.h"
#include "generic/model/VTGenPuzzleFactory.h"
#include "generic/puzzle/VTGenPuzzle.h"
#include "product/model/VTRgnPuzzleFactory.h"

namespace fs = std::filesystem;

HostEnvironment::HostEnvironment(const std::string& dataDir, DesktopHostOptions options,
                                 DesktopHostServices::EventListener listener) {
    std::error_code ignored;
    fs::create_directories(dataDir, ignored);
    engine::FileStore::getInstance().setWritablePath(dataDir);
    auto host = std::make_unique<DesktopHostServices>(options, std::move(listener));
    host_ = host.get();
    HostServices::install(std::move(host));
    VTRgnPuzzleFactory::initSharedFactory();
}

HostEnvironment::~HostEnvironment() {
    VTGenPuzzle::unloadMainPuzzle();
    VTGenPuzzleFactory::setSharedFactory(nullptr);
    HostServices::install(nullptr);
    engine::Clock::install(nullptr);
}

engine::VirtualClock& HostEnvironment::useVirtualClock() {
    clock_ = std::make_unique<engine::VirtualClock>();
    engine::Clock::install(clock_.get());
    return *clock_;
}

std::string HostEnvironment::defaultDataDir() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        return std::string(data) + "/tessera";
    }
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/tessera";
}

ScratchDirectory::ScratchDirectory() {
    std::string pattern = (fs::temp_directory_path() / "tessera-XXXXXX").string();
    path_ = mkdtemp(pattern.data()) ? pattern + "/" : fs::temp_directory_path().string() + "/";
}

ScratchDirectory::~ScratchDirectory() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}
