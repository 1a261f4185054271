/*
 * Plays moves on a small puzzle of six cells and takes two snapshots that tests can compare: the
 * progress the board holds in memory and the files in the puzzle's folder. The constructor only
 * puts the puzzle's files in place. A test calls load() before play() or progress(), since both
 * work on the loaded board.
 */
#include "tests/faults/FaultFixture.h"

#include <filesystem>
#include <ostream>

#include "generic/model/ProgressFiles.h"

namespace fault_testing {

namespace {
constexpr int kBlank = 0;
}

std::ostream& operator<<(std::ostream& stream, const Progress& progress) {
    stream << "cells";
    for (int value : progress.cells) {
        stream << ' ' << value;
    }
    return stream << ", " << progress.undoableEntries << " undoable entries";
}

FaultFixture::FaultFixture() : spec(testing_support::puzzleOfSingleCells({"111", "111"})) {
    fixture.putPuzzle(spec);
}

Progress FaultFixture::reload() {
    // Unloading comes before load(), so that the progress returned is read from the files and not
    // from the board just played.
    VTGenPuzzle::unloadMainPuzzle();
    // A new process: nothing of the writes that failed waits in memory.
    ProgressFiles::reset();
    load();
    return progress();
}

void FaultFixture::play(int move) {
    VTRgnModelBoard* board = fixture.board();
    board->startHistoryGroup();
    board->setCellCurrent(move, kBlank, true, nullptr);
    board->endHistoryGroup();
}

Progress FaultFixture::progress() const {
    Progress progress;
    const VTRgnModelBoard* board = fixture.board();
    for (int index = 0; index < board->getCellsCount(); ++index) {
        progress.cells.push_back(board->getCellCurrent(index));
    }
    progress.undoableEntries = board->getHistory()->getPosition();
    return progress;
}

std::map<std::string, std::string> FaultFixture::filesOnDisk() const {
    std::map<std::string, std::string> files;
    std::error_code error;
    // With an error code passed, a folder that cannot be opened gives an empty map instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder(), error)) {
        files[entry.path().filename().string()] =
            entry.is_regular_file() ? testing_support::readFile(entry.path().string()) : "";
    }
    return files;
}

}  // namespace fault_testing
