// Stands in for the host around a loaded puzzle: a temporary writable folder, a recording host
// with the family name "tessera", a virtual clock, the region factory, and puzzle files put where
// the host puts them. Everything is undone when the fixture goes.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "generic/puzzle/VTGenPuzzle.h"
#include "product/model/VTRgnModelBoard.h"
#include "tests/support/PuzzleXml.h"
#include "tests/support/TempDir.h"
#include "tests/support/puzzle/RecordingHostServices.h"

namespace testing_support {

class PuzzleFixture {
public:
    PuzzleFixture();
    ~PuzzleFixture();
    PuzzleFixture(const PuzzleFixture&) = delete;
    PuzzleFixture& operator=(const PuzzleFixture&) = delete;

    RecordingHostServices& host() { return *host_; }
    engine::VirtualClock& clock() { return clock_; }
    const TempDir& dir() const { return dir_; }

    // The folder of a puzzle's files, as the system builds it.
    std::string folderOf(const std::string& puzzleId) const;
    std::string fileOf(const std::string& puzzleId, const std::string& name) const;
    // Writes the puzzle file into its folder.
    void putPuzzle(const PuzzleSpec& spec);
    void putPuzzleText(const std::string& puzzleId, const std::string& cafXml);

    VTGenPuzzle* load(const std::string& puzzleId, const std::string& volumeId = "volume",
                      int puzzleIndex = 0, int volumeSize = 1);
    VTGenPuzzle* load(const PuzzleSpec& spec) { return load(spec.puzzleId()); }
    VTRgnModelBoard* board() const;
    // Posts the closing notification: the puzzle's files are written.
    void close() const;

private:
    TempDir dir_;
    std::string previousWritablePath_;
    engine::VirtualClock clock_;
    RecordingHostServices* host_;
    std::unique_ptr<HostServices> previousHost_;
};

}  // namespace testing_support
