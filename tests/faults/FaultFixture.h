// What the fault tests share: a small puzzle in its folder, numbered moves that never solve it,
// the player's progress as the board shows it, and the folder's files as they lie on disk.
#pragma once

#include <gtest/gtest.h>

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "tests/support/puzzle/PuzzleFixture.h"

namespace fault_testing {

// The board as a reload shows it: every cell's value and the moves that can be undone.
struct Progress {
    std::vector<int> cells;
    int undoableEntries = 0;
    bool operator==(const Progress& other) const {
        return cells == other.cells && undoableEntries == other.undoableEntries;
    }
    bool operator!=(const Progress& other) const { return !(*this == other); }
};
std::ostream& operator<<(std::ostream& stream, const Progress& progress);

class FaultFixture : public ::testing::Test {
protected:
    FaultFixture();

    std::string folder() const { return fixture.folderOf(spec.puzzleId()); }
    std::string file(const std::string& name) const {
        return fixture.fileOf(spec.puzzleId(), name);
    }
    VTGenPuzzle* load() { return fixture.load(spec); }
    // Loads the puzzle again from its files, as after the app was killed, and tells its progress.
    Progress reload();
    // Move n blanks cell n in a group of its own; the solution has no blank cell.
    void play(int move);
    Progress progress() const;
    // Every entry of the puzzle folder with its bytes ("" for a folder).
    std::map<std::string, std::string> filesOnDisk() const;

    testing_support::PuzzleFixture fixture;
    testing_support::PuzzleSpec spec;
};

}  // namespace fault_testing
