// What every fuzz target stands on: the desktop host with a scratch writable folder, a virtual
// clock, the product factory and a silent log, set up once per process; and one run per input,
// which loads the puzzle, unloads it again and stops the process when objects outlive the run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Clock.h"
#include "generic/puzzle/VTGenPuzzle.h"
#include "product/model/VTRgnModelBoard.h"

namespace fuzzing {

class FuzzHost {
public:
    // The identifier of the reference puzzle, whose folder holds every file the targets feed.
    static constexpr const char* kPuzzleId = "RGN00001";

    static FuzzHost& get();
    ~FuzzHost();
    FuzzHost(const FuzzHost&) = delete;
    FuzzHost& operator=(const FuzzHost&) = delete;

    engine::VirtualClock& clock() { return clock_; }
    std::string fileOf(const char* name) const;
    // The bytes become the puzzle folder's file of that name.
    void putFile(const char* name, const uint8_t* data, size_t size) const;
    void putFile(const char* name, std::string_view text) const;
    // Removes the save, history and view-state files: no input sees what the last one left.
    void removePlayerFiles() const;

private:
    FuzzHost();
    // The sample puzzle as the puzzle file.
    void putReferencePuzzle() const;

    engine::VirtualClock clock_;
    std::string root_;
    std::string folder_;
};

// One input: it starts without the player's files; at its end the puzzle is unloaded, the pool
// drained and the process stopped when reference-counted objects outlive the input.
class FuzzRun {
public:
    FuzzRun();
    ~FuzzRun();
    FuzzRun(const FuzzRun&) = delete;
    FuzzRun& operator=(const FuzzRun&) = delete;

    FuzzHost& host() { return host_; }
    // Loads the reference puzzle's folder as the host names it.
    VTGenPuzzle* load();
    VTRgnModelBoard* board() const;
    // The application goes to the background: every file is written.
    void close() const;

private:
    FuzzHost& host_;
    long liveObjects_;
    engine::AutoreleasePool pool_;
};

}  // namespace fuzzing
