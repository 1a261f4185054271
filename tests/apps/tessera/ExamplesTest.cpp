// Every script in examples/ runs to its end with the command its name says, and ends in the state
// written beside it (NAME.expected.json), field by field.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/support/TempDir.h"
#include "tests/support/TesseraProgram.h"

using nlohmann::json;
using testing_support::sourcePath;

namespace {

// Positions and scales come out of float layout arithmetic, which compilers may contract
// differently: a thousandth of a point is far below anything a player sees.
constexpr double kLayoutTolerance = 1e-3;

bool sameValue(const json& actual, const json& expected) {
    if (actual.is_number() && expected.is_number()) {
        return std::fabs(actual.get<double>() - expected.get<double>()) <= kLayoutTolerance;
    }
    if (actual.is_array() && expected.is_array()) {
        if (actual.size() != expected.size()) {
            return false;
        }
        for (size_t i = 0; i < actual.size(); ++i) {
            if (!sameValue(actual[i], expected[i])) {
                return false;
            }
        }
        return true;
    }
    return actual == expected;
}

// The last state line the program printed.
json lastState(const std::string& output) {
    std::istringstream lines(output);
    json state;
    for (std::string line; std::getline(lines, line);) {
        const json parsed = json::parse(line, nullptr, false);
        if (parsed.is_object() && parsed.contains("state")) {
            state = parsed["state"];
        }
    }
    return state;
}

}  // namespace

TEST(Examples, EveryScriptEndsInTheStateWrittenBesideIt) {
    int scripts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(sourcePath("examples"))) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".txt") {
            continue;
        }
        ++scripts;
        const std::string command = name.rfind("model-", 0) == 0 ? "model" : "run";
        testing_support::TempDir data;
        const auto result =
            testing_support::runTessera({command, "--data", data.path(), "--script",
                                         entry.path().string(), sourcePath("puzzles/01-heart")});
        EXPECT_EQ(result.status, 0) << name << "\n" << result.errors;
        std::filesystem::path expectedPath = entry.path();
        expectedPath.replace_extension(".expected.json");
        const json expected =
            json::parse(testing_support::readFile(expectedPath.string()), nullptr, false);
        ASSERT_TRUE(expected.is_object() && !expected.empty()) << expectedPath;
        const json state = lastState(result.output);
        ASSERT_TRUE(state.is_object()) << name << " printed no state";
        for (const auto& [field, value] : expected.items()) {
            ASSERT_TRUE(state.contains(field)) << name << ": no field " << field;
            EXPECT_TRUE(sameValue(state[field], value))
                << name << ": " << field << " is " << state[field] << ", expected " << value;
        }
    }
    EXPECT_GE(scripts, 3);
}
