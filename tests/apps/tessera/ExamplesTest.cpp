// Every script in examples/ runs to its end with the command its name says.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/TempDir.h"
#include "tests/support/TesseraProgram.h"

using testing_support::sourcePath;

TEST(Examples, EveryScriptRunsToItsEnd) {
    int scripts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(sourcePath("examples"))) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".txt") {
            continue;
        }
        const std::string command = name.rfind("model-", 0) == 0 ? "model" : "run";
        testing_support::TempDir data;
        const auto result =
            testing_support::runTessera({command, "--data", data.path(), "--script",
                                         entry.path().string(), sourcePath("puzzles/01-heart")});
        EXPECT_EQ(result.status, 0) << name << "\n" << result.errors;
        EXPECT_NE(result.output.find("{\"state\""), std::string::npos) << name;
        ++scripts;
    }
    EXPECT_GE(scripts, 3);
}
