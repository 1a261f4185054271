#include "bench/support/BenchEnvironment.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/FileStore.h"
#include "generic/app/VTAppUtils.h"
#include "generic/app/VTGenPuzzleFactory.h"
#include "host/desktop/DesktopHostServices.h"
#include "product/VTRgnPuzzleFactory.h"
#include "tools/puzzlegen/PuzzleGenerator.h"

namespace fs = std::filesystem;

namespace {
constexpr int kColors = 4;
constexpr uint64_t kSeed = 7;
}  // namespace

BenchEnvironment::BenchEnvironment() : clock_(1800000000) {
    std::string pattern = (fs::temp_directory_path() / "tessera-bench-XXXXXX").string();
    dataDir_ = std::string(mkdtemp(pattern.data())) + "/";
    engine::FileStore::getInstance().setWritablePath(dataDir_);
    engine::Clock::install(&clock_);
    HostServices::install(std::make_unique<DesktopHostServices>(DesktopHostOptions(), nullptr));
    VTRgnPuzzleFactory::initSharedFactory();
}

BenchEnvironment::~BenchEnvironment() {
    VTGenPuzzle::unloadMainPuzzle();
    VTGenPuzzleFactory::setSharedFactory(nullptr);
    HostServices::install(nullptr);
    engine::Clock::install(nullptr);
    std::error_code ignored;
    fs::remove_all(dataDir_, ignored);
}

std::string BenchEnvironment::puzzleIdFor(int side) {
    return "RGN0" + std::to_string(side + 1000);
}

std::string BenchEnvironment::installGenerated(int side) {
    PuzzleDescription description = PuzzleGenerator::randomPuzzle(side, side, kColors, "0", kSeed);
    description.serial = std::to_string(side + 1000);
    const std::string folder = VTAppUtils::getDataDir(puzzleIdFor(side))->getString();
    fs::create_directories(folder);
    const std::string path = folder + "/caf.xml";
    engine::FileStore::getInstance().writeFile(path, PuzzleGenerator::writePuzzleFile(description));
    return path;
}

VTGenPuzzle* BenchEnvironment::load(int side) const {
    using engine::StringObject;
    const std::string folder = VTAppUtils::getDataDir(puzzleIdFor(side))->getString();
    return VTGenPuzzle::loadPuzzle(VTGenPuzzleParams::create(
        StringObject::create(puzzleIdFor(side)), StringObject::create(folder + "/caf.xml"),
        StringObject::create(folder + "/save.xml"), StringObject::create("volume"), 1, 0));
}

VTRgnModelBoard* BenchEnvironment::board() const {
    VTGenPuzzle* puzzle = VTGenPuzzle::mainPuzzle();
    return puzzle ? engine::as<VTRgnModelBoard>(puzzle->getBoard()) : nullptr;
}
