/*
 * Surrounds a fully loaded puzzle with a temporary folder, a virtual clock and a recording host.
 * The constructor swaps these into the process-wide slots and keeps the previous path and host.
 * Puzzle files are written first and then loaded as the main puzzle, whose board can be fetched
 * from there. The destructor unloads the puzzle before it takes its surroundings away.
 */
#include "tests/support/puzzle/PuzzleFixture.h"

#include "engine/core/FileStore.h"
#include "engine/core/NotificationCenter.h"
#include "generic/model/Notifications.h"
#include "generic/model/ProgressFiles.h"
#include "generic/model/VTGenPuzzleFactory.h"
#include "product/model/VTRgnPuzzleFactory.h"

namespace testing_support {

PuzzleFixture::PuzzleFixture()
    : previousWritablePath_(engine::FileStore::getInstance().getWritablePath()),
      clock_(kFixtureClockStart) {
    auto host = std::make_unique<RecordingHostServices>();
    // HostServices takes ownership of the recording host, so a plain pointer is kept for tests to
    // reach it.
    host_ = host.get();
    previousHost_ = HostServices::install(std::move(host));
    engine::FileStore::getInstance().setWritablePath(dir_.path());
    engine::Clock::install(&clock_);
    VTRgnPuzzleFactory::initSharedFactory();
}

PuzzleFixture::~PuzzleFixture() {
    // Unloading comes first so that anything it does still finds the test's host, clock and
    // folder, not the real ones.
    VTGenPuzzle::unloadMainPuzzle();
    VTGenPuzzleFactory::setSharedFactory(nullptr);
    engine::Clock::install(nullptr);
    engine::FileStore::getInstance().setWritablePath(previousWritablePath_);
    HostServices::install(std::move(previousHost_));
    ProgressFiles::reset();
}

std::string PuzzleFixture::folderOf(const std::string& puzzleId) const {
    return puzzleFolderIn(dir_.path(), puzzleId);
}

std::string PuzzleFixture::fileOf(const std::string& puzzleId, const std::string& name) const {
    return folderOf(puzzleId) + "/" + name;
}

void PuzzleFixture::putPuzzle(const PuzzleSpec& spec) {
    putPuzzleText(spec.puzzleId(), makePuzzleXml(spec));
}

void PuzzleFixture::putPuzzleText(const std::string& puzzleId, const std::string& cafXml) {
    writeFile(fileOf(puzzleId, VTGenPuzzle::kCafFileName), cafXml);
}

VTGenPuzzle* PuzzleFixture::load(const std::string& puzzleId, const std::string& volumeId,
                                 int puzzleIndex, int volumeSize) {
    using engine::StringObject;
    // The parameters take the volume size before the puzzle index, the reverse of this method's
    // own order. The save path is passed whether or not a save file exists.
    auto* params = VTGenPuzzleParams::create(
        StringObject::create(puzzleId),
        StringObject::create(fileOf(puzzleId, VTGenPuzzle::kCafFileName)),
        StringObject::create(fileOf(puzzleId, VTGenPuzzle::kSaveFileName)),
        StringObject::create(volumeId), volumeSize, puzzleIndex);
    return VTGenPuzzle::loadPuzzle(params);
}

VTRgnModelBoard* PuzzleFixture::board() const {
    VTGenPuzzle* puzzle = VTGenPuzzle::mainPuzzle();
    // Null when no puzzle is loaded, or when its board is not a region board.
    return puzzle ? engine::as<VTRgnModelBoard>(puzzle->getBoard()) : nullptr;
}

void PuzzleFixture::close() const {
    engine::NotificationCenter::shared().postNotification(NOTIFY_SYSTEM_APP_CLOSING);
}

}  // namespace testing_support
