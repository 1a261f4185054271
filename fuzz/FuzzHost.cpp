/*
 * Builds the process-wide surroundings of the fuzz targets and wraps each input in a run that
 * counts the objects left over. FuzzHost is made on first use and owns a temporary folder, which
 * it fills with the reference puzzle and deletes at exit. A FuzzRun clears the player's files,
 * loads by the paths the host hands out, and tears down in its destructor. A target must therefore
 * put its save, history or view-state file after the run is constructed and before load.
 */
#include "fuzz/FuzzHost.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/FileStore.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "generic/gui/VTGenGuiBoard.h"
#include "generic/model/Notifications.h"
#include "host/desktop/DesktopHostServices.h"
#include "product/model/VTRgnPuzzleFactory.h"

namespace fuzzing {

namespace fs = std::filesystem;

namespace {

constexpr double kClockStart = 1800000000;
constexpr const char* kReferencePuzzle = TESSERA_SOURCE_DIR "/puzzles/01-heart/caf.xml";

// Memory-backed when the machine has it: every input writes files.
std::string scratchBase() {
    if (fs::is_directory("/dev/shm")) {
        return "/dev/shm";
    }
    const char* temporary = std::getenv("TMPDIR");
    return temporary ? temporary : "/tmp";
}

// A file that cannot be opened gives an empty string, which putReferencePuzzle takes as failure.
std::string readWhole(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

}  // namespace

FuzzHost& FuzzHost::get() {
    static FuzzHost host;
    return host;
}

FuzzHost::FuzzHost() : clock_(kClockStart) {
    std::string pattern = scratchBase() + "/tessera-fuzz-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
    if (!mkdtemp(pattern.data())) {
        std::perror("tessera fuzz: no scratch folder");
        std::abort();
    }
    root_ = pattern + "/";
    engine::FileStore::getInstance().setWritablePath(root_);
    HostServices::install(std::make_unique<DesktopHostServices>(DesktopHostOptions(), nullptr));
    engine::Clock::install(&clock_);
    engine::setLogSink([](engine::LogPriority, const std::string&, const std::string&) {});
    VTRgnPuzzleFactory::initSharedFactory();
    const std::string id = kPuzzleId;
    // The id without its last two characters names the parent folder: RGN00001 goes under
    // puzzles/RGN000/RGN00001/.
    folder_ = root_ + DesktopHostServices::kFamilyName + "/puzzles/" + id.substr(0, id.size() - 2) +
              "/" + id + "/";
    fs::create_directories(folder_);
    putReferencePuzzle();
}

FuzzHost::~FuzzHost() {
    // With an error_code, remove_all reports failure there instead of throwing an exception out of
    // the destructor.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

std::string FuzzHost::fileOf(const char* name) const {
    return folder_ + name;
}

void FuzzHost::putFile(const char* name, const uint8_t* data, size_t size) const {
    std::ofstream stream(fileOf(name), std::ios::binary | std::ios::trunc);
    stream.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void FuzzHost::putFile(const char* name, std::string_view text) const {
    putFile(name, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

void FuzzHost::putReferencePuzzle() const {
    const std::string text = readWhole(kReferencePuzzle);
    if (text.empty()) {
        std::fprintf(stderr, "tessera fuzz: cannot read %s\n", kReferencePuzzle);
        std::abort();
    }
    putFile(VTGenPuzzle::kCafFileName, text);
}

void FuzzHost::removePlayerFiles() const {
    for (const char* name : {VTGenPuzzle::kSaveFileName, VTGenModelHistory::kFileName,
                             VTGenGuiBoard::kViewStateFileName}) {
        std::error_code ignored;
        fs::remove(fileOf(name), ignored);
    }
}

// The host is fetched before the count, so objects made by its setup belong to the baseline; pool_
// is declared last and starts after it.
FuzzRun::FuzzRun() : host_(FuzzHost::get()), liveObjects_(engine::RefObject::getLiveObjectCount()) {
    host_.removePlayerFiles();
}

FuzzRun::~FuzzRun() {
    // The order matters: the puzzle is let go, then the pool drops its pending releases, and only
    // then are objects counted. Anything else a target holds, such as a FuzzBoardScreen, must be
    // declared after the run so that it is destroyed first.
    VTGenPuzzle::unloadMainPuzzle();
    pool_.drain();
    const long left = engine::RefObject::getLiveObjectCount() - liveObjects_;
    if (left != 0) {
        std::fprintf(stderr, "tessera fuzz: %ld objects outlived the input\n", left);
        std::abort();
    }
}

VTGenPuzzle* FuzzRun::load() {
    using engine::StringObject;
    auto* params =
        VTGenPuzzleParams::create(StringObject::create(FuzzHost::kPuzzleId),
                                  StringObject::create(host_.fileOf(VTGenPuzzle::kCafFileName)),
                                  StringObject::create(host_.fileOf(VTGenPuzzle::kSaveFileName)),
                                  StringObject::create("volume"), 1, 0);
    return VTGenPuzzle::loadPuzzle(params);
}

VTRgnModelBoard* FuzzRun::board() const {
    VTGenPuzzle* puzzle = VTGenPuzzle::mainPuzzle();
    return puzzle ? engine::as<VTRgnModelBoard>(puzzle->getBoard()) : nullptr;
}

void FuzzRun::close() const {
    engine::NotificationCenter::shared().postNotification(NOTIFY_SYSTEM_APP_CLOSING);
}

}  // namespace fuzzing
