// The host around a benchmarked puzzle: a scratch data folder, the desktop host, the region
// factory and a virtual clock; generated puzzles are put where the host puts puzzle files.
#pragma once

#include <string>

#include "engine/core/Clock.h"
#include "generic/app/VTGenPuzzle.h"
#include "product/VTRgnModelBoard.h"

class BenchEnvironment {
public:
    BenchEnvironment();
    ~BenchEnvironment();
    BenchEnvironment(const BenchEnvironment&) = delete;
    BenchEnvironment& operator=(const BenchEnvironment&) = delete;

    // A generated square puzzle of the side (4 colours, seeded), installed; its caf.xml path.
    std::string installGenerated(int side);
    VTGenPuzzle* load(int side) const;
    VTRgnModelBoard* board() const;
    engine::VirtualClock& clock() { return clock_; }
    const std::string& dataDir() const { return dataDir_; }

private:
    static std::string puzzleIdFor(int side);

    std::string dataDir_;
    engine::VirtualClock clock_;
};
