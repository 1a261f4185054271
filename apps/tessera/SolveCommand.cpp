/*
 * Answers for one puzzle file with a single JSON line: the file is read, its board goes through an
 * adapter to the analysis, and the result becomes an ordered object. solve() reports failure as an
 * object with an error key, which the callback turns into the exit status.
 */
#include "apps/tessera/SolveCommand.h"

#include <iostream>
#include <memory>

#include "apps/tessera/PuzzleFileReader.h"
#include "product/model/VTRgnModelBoard.h"
#include "product/solver/ModelBoardAdapter.h"

using nlohmann::ordered_json;

namespace {

constexpr int kExitFailure = 1;

ordered_json describe(const ModelBoardAdapter& adapter) {
    const Analysis analysis = adapter.analyse();
    ordered_json answer{
        {"solutions", analysis.solutions},
        {"logical", analysis.grade.logical},
        {"grade", analysis.grade.level},
        {"passes", analysis.grade.passes},
    };
    if (analysis.solutions == 1) {
        answer["solution"] = adapter.cellValues(analysis.solution);
    }
    return answer;
}

}  // namespace

void SolveCommand::add(CLI::App& app, int& exitStatus) {
    CLI::App* command = app.add_subcommand(
        "solve", "Count the puzzle's solutions, try line logic on it and grade it (no GL)");
    // Shared with the callback, because parsing fills the string and runs the callback after add()
    // has returned.
    auto path = std::make_shared<std::string>();
    command->add_option("PUZZLE", *path, "a caf.xml file or a folder holding one")->required();
    command->callback([path, &exitStatus] {
        const ordered_json answer = solve(*path);
        // The replace handler substitutes invalid UTF-8, which a path may contain; the default
        // handler would throw.
        std::cout << answer.dump(-1, ' ', false, ordered_json::error_handler_t::replace) << '\n';
        if (answer.contains("error")) {
            exitStatus = kExitFailure;
        }
    });
}

ordered_json SolveCommand::solve(const std::string& path) {
    PuzzleFileReader reader;
    if (const std::optional<std::string> error = reader.read(path)) {
        return ordered_json{{"error", *error}};
    }
    ordered_json answer;
    reader.withBoard([&answer, &path](const VTRgnModelBoard& board) {
        // This return leaves only the lambda; solve() still returns the error stored in answer.
        if (board.getCellsCount() == 0) {
            answer = ordered_json{{"error", "the puzzle has no cells to solve: " + path}};
            return;
        }
        answer = describe(ModelBoardAdapter(board));
    });
    return answer;
}
