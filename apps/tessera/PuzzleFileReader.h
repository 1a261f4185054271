// The puzzle file named on the command line, read as `info` and `solve` read it: found (a
// caf.xml or a folder holding one), parsed and converted with the format classes alone, checked
// as every host checks a file before playing it, and on request given its board model, built
// as the loaded puzzle builds it but without a data folder, so that nothing is read or written.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/RefPtr.h"
#include "product/format/VTRgnFormatPuzzle.h"

class VTRgnModelBoard;

class PuzzleFileReader {
public:
    // Why the file cannot be used, or nothing.
    std::optional<std::string> read(const std::string& path);

    // After a successful read.
    const VTRgnFormatPuzzle& getPuzzle() const { return *puzzle_; }
    // Builds the puzzle's board model and calls `use` with it.
    void withBoard(const std::function<void(const VTRgnModelBoard&)>& use) const;

private:
    std::string file_;
    engine::RefPtr<VTRgnFormatPuzzle> puzzle_;
};
