// One run of the product on this machine, as a device host would drive it: the desktop host,
// the puzzles of the volume put where the host puts them, the GL surface, the renderer started,
// and the host's side of the callbacks (previous and next switch the puzzle, exit is reported).
// The run, render and play commands each drive a session.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/tessera/HostEnvironment.h"
#include "engine/base/Point.h"
#include "engine/stage/GlSurface.h"
#include "host/shared/PuzzleVolume.h"

class VTRgnGuiBoard;

struct SessionOptions {
    std::string dataDir;
    int width = 720;
    int height = 1280;
    float density = 2;
    bool tablet = false;
    std::vector<std::string> puzzles;
};

class Session {
public:
    using EventListener = std::function<void(const HostEvent& event)>;

    Session(const SessionOptions& options, EventListener listener);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Installs the puzzles, names the first and starts the renderer on the surface (not owned);
    // the reason when it cannot.
    std::optional<std::string> start(engine::GlSurface* surface);
    HostEnvironment& environment() { return *environment_; }

    // One frame after the clock moved on (a virtual clock moves by the seconds given).
    void frame(double seconds);
    double getFrameInterval() const;
    // Carries out what the host was asked through callbacks since the last call (a puzzle switch
    // runs between frames, never inside the touch that asked for it). False after "exit".
    bool performHostActions();

    // Switches to the puzzle of the volume at the index.
    void switchPuzzle(int index);
    int getPuzzleIndex() const { return puzzleIndex_; }
    const PuzzleVolume& getVolume() const { return volume_; }

    // The region board on show; null before the board is laid out.
    VTRgnGuiBoard* board() const;
    // The centre of a cell (negative row or column: a clue cell) in window points, origin top-left.
    std::optional<engine::Point> windowPointOfCell(int row, int col) const;
    engine::Point windowCentre() const;
    nlohmann::json state() const;

private:
    void onHostEvent(const HostEvent& event);

    SessionOptions options_;
    EventListener listener_;
    std::unique_ptr<HostEnvironment> environment_;
    PuzzleVolume volume_;
    int puzzleIndex_ = 0;
    std::vector<std::string> pendingActions_;
    bool exitRequested_ = false;
};
