/*
 * Prepares the process-wide state a puzzle needs, writes puzzle files into a scratch folder and
 * loads them through the game's own loader. Installing and loading both derive the folder from the
 * puzzle identifier, so a puzzle must be installed before it is loaded under the same side and
 * variant. The loaded board is then reached through the global main puzzle. Since the destructor
 * clears that shared state, two environments must not overlap in time.
 */
#include "bench/support/BenchEnvironment.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <pugixml.hpp>

#include "engine/core/FileStore.h"
#include "generic/model/VTGenPuzzleFactory.h"
#include "generic/puzzle/VTAppUtils.h"
#include "host/desktop/DesktopHostServices.h"
#include "product/model/VTRgnPuzzleFactory.h"
#include "tools/puzzlegen/PuzzleGenerator.h"

namespace fs = std::filesystem;

namespace {
constexpr int kColors = 4;
constexpr uint64_t kSeed = 7;
constexpr int kSerialBase = 1000;
constexpr const char* kAssetsFolder = TESSERA_ASSETS_DIR;

// Side 50 gives "1050".
std::string serialFor(int side) {
    return std::to_string(side + kSerialBase);
}

}  // namespace

BenchEnvironment::BenchEnvironment() : clock_(1800000000) {
    // mkdtemp writes the chosen name over the X's, so it needs a writable buffer of its own.
    std::string pattern = (fs::temp_directory_path() / "tessera-bench-XXXXXX").string();
    dataDir_ = std::string(mkdtemp(pattern.data())) + "/";
    engine::FileStore::getInstance().setWritablePath(dataDir_);
    engine::FileStore::getInstance().addSearchPath(kAssetsFolder);
    // The installed clock is a member of this object, so the destructor has to uninstall it before
    // the member is gone.
    engine::Clock::install(&clock_);
    HostServices::install(std::make_unique<DesktopHostServices>(DesktopHostOptions(), nullptr));
    VTRgnPuzzleFactory::initSharedFactory();
}

BenchEnvironment::~BenchEnvironment() {
    // The puzzle goes first, while the factory, the host services and the clock it was loaded with
    // are still installed.
    VTGenPuzzle::unloadMainPuzzle();
    VTGenPuzzleFactory::setSharedFactory(nullptr);
    HostServices::install(nullptr);
    engine::Clock::install(nullptr);
    // With an error code, remove_all reports a failed removal without throwing out of the
    // destructor.
    std::error_code ignored;
    fs::remove_all(dataDir_, ignored);
}

// The family, the variant and the serial, as the host builds it from the file.
std::string BenchEnvironment::puzzleIdFor(int side, const std::string& variant) {
    // Side 50 with one clue gives "RGN01050", with two clues "RGN11050".
    return "RGN" + variant + serialFor(side);
}

std::string BenchEnvironment::puzzleIdOf(const PuzzleDescription& description) {
    return description.family + description.variant + description.serial;
}

std::string BenchEnvironment::installGenerated(int side, const std::string& variant) {
    PuzzleDescription description =
        PuzzleGenerator::randomPuzzle(side, side, kColors, variant, kSeed);
    // The serial must match the one in puzzleIdFor, or loading by side would look in another
    // folder.
    description.serial = serialFor(side);
    return install(description);
}

std::string BenchEnvironment::install(const PuzzleDescription& description) {
    const std::string folder = VTAppUtils::getDataDir(puzzleIdOf(description))->getString();
    fs::create_directories(folder);
    const std::string path = folder + "/caf.xml";
    engine::FileStore::getInstance().writeFile(path, PuzzleGenerator::writePuzzleFile(description));
    return path;
}

VTGenPuzzle* BenchEnvironment::load(int side, const std::string& variant) const {
    return load(puzzleIdFor(side, variant));
}

VTGenPuzzle* BenchEnvironment::load(const std::string& puzzleId) const {
    using engine::StringObject;
    const std::string folder = VTAppUtils::getDataDir(puzzleId)->getString();
    return VTGenPuzzle::loadPuzzle(VTGenPuzzleParams::create(
        StringObject::create(puzzleId), StringObject::create(folder + "/caf.xml"),
        StringObject::create(folder + "/save.xml"), StringObject::create("volume"), 1, 0));
}

VTRgnModelBoard* BenchEnvironment::board() const {
    VTGenPuzzle* puzzle = VTGenPuzzle::mainPuzzle();
    return puzzle ? engine::as<VTRgnModelBoard>(puzzle->getBoard()) : nullptr;
}

bool BenchEnvironment::parsePuzzleFile(const std::string& path) {
    const std::string text = engine::FileStore::getInstance().getStringFromFile(path).value_or("");
    pugi::xml_document document;
    // The parse result becomes a bool and the tree is dropped on return, so its freeing is part of
    // the cost.
    return document.load_buffer(text.data(), text.size());
}

void BenchEnvironment::paintInGroup(VTRgnModelBoard* board, int cell, int value) {
    board->startHistoryGroup();
    board->setCellCurrent(cell, value, true, nullptr);
    board->endHistoryGroup();
}
