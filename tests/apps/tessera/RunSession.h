// The fixture of the `tessera run` tests: a script run by the built program on puzzles of the
// source tree, in a data folder of the test's own, and its JSON lines taken apart; and what the
// window tests read in the pictures.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/base/Point.h"
#include "engine/render/Image.h"
#include "tests/support/TempDir.h"
#include "tests/support/TesseraProgram.h"

namespace run_tests {

// The precision cursor off, so that a tap paints the cell tapped.
inline constexpr const char* kDirectTaps =
    "set Settings-PrecisionCursor false\nhost settings\nframes 2\n";

// Where a cell's centre is in the window, in points from its top-left corner, as a state places
// the board, for a puzzle with one clue per line: the grid's top-left corner lies at (57, H + 43)
// on the board.
inline engine::Point windowPointOfCell(const nlohmann::json& state, int rows, int row, int col,
                                       int windowHeight) {
    constexpr int kCellSize = 32;
    const float scale = state["scale"];
    const float x = state["position"][0].get<float>() +
                    (57 + static_cast<float>(col * kCellSize + kCellSize / 2)) * scale;
    const float y = state["position"][1].get<float>() +
                    static_cast<float>((rows - row) * kCellSize + 43 - kCellSize / 2) * scale;
    return engine::Point(x, static_cast<float>(windowHeight) - y);
}

// The palette's red, under the rulers' translucent band or not.
inline bool isRed(const engine::Pixel& pixel) {
    return pixel.r > 150 && pixel.r > 2 * pixel.g && pixel.r > 2 * pixel.b;
}

struct Output {
    std::vector<nlohmann::json> states;
    std::vector<nlohmann::json> events;
};

class RunSession : public ::testing::Test {
protected:
    testing_support::ProgramRun run(const std::string& script,
                                    const std::vector<std::string>& puzzles,
                                    const std::string& size = "360x640") {
        testing_support::writeFile(dir.file("script.txt"), script);
        std::vector<std::string> arguments = {"run", "--data",   dir.file("data"),      "--size",
                                              size,  "--script", dir.file("script.txt")};
        // A puzzle of the source tree, or one a test wrote (an absolute path).
        for (const std::string& puzzle : puzzles) {
            arguments.push_back(puzzle.front() == '/' ? puzzle
                                                      : testing_support::sourcePath(puzzle));
        }
        return testing_support::runTessera(arguments);
    }

    static Output parse(const testing_support::ProgramRun& run) {
        Output output;
        size_t start = 0;
        for (size_t end; (end = run.output.find('\n', start)) != std::string::npos;
             start = end + 1) {
            nlohmann::json line = nlohmann::json::parse(run.output.substr(start, end - start));
            if (line.contains("state")) {
                output.states.push_back(line["state"]);
            } else {
                output.events.push_back(line);
            }
        }
        return output;
    }

    // The last state a run printed; it must have succeeded.
    static nlohmann::json lastState(const testing_support::ProgramRun& run) {
        EXPECT_EQ(run.status, 0) << run.errors;
        const Output output = parse(run);
        return output.states.empty() ? nlohmann::json::object() : output.states.back();
    }

    // One tap on a cell of every region of the colour, as `tessera info` lists them.
    static std::string tapsForColour(const std::string& puzzle, int colour) {
        const nlohmann::json info = nlohmann::json::parse(
            testing_support::runTessera({"info", testing_support::sourcePath(puzzle)}).output);
        std::string taps;
        for (const nlohmann::json& region : info["regions"]) {
            if (region["color"] == colour) {
                const nlohmann::json& cell = region["cells"][0];
                taps += "tap " + std::to_string(cell[1].get<int>()) + " " +
                        std::to_string(cell[0].get<int>()) + "\nwait 0.4\n";
            }
        }
        return taps;
    }

    testing_support::TempDir dir;
};

}  // namespace run_tests
