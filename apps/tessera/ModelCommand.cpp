/*
 * Runs a script against the loaded puzzle's model, with no view. The run reads the whole script,
 * sets up the host on a virtual clock and loads the puzzle, then hands the lines one by one to
 * ModelScript, which looks up the method for each command. A method returns nothing on success or
 * the reason for its refusal, and the first reason ends the run.
 */
#include "apps/tessera/ModelCommand.h"

#include <iostream>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "apps/tessera/HostEnvironment.h"
#include "apps/tessera/HostEventJson.h"
#include "apps/tessera/SaveFailureReport.h"
#include "apps/tessera/ScriptReader.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Clock.h"
#include "engine/core/NotificationCenter.h"
#include "generic/model/Notifications.h"
#include "generic/model/VTGenModelUpdateNotification.h"
#include "generic/puzzle/VTGenPuzzle.h"
#include "host/shared/PuzzleVolume.h"
#include "product/model/VTRgnModelBoard.h"

using nlohmann::json;

namespace {

constexpr int kNoPuzzle = 1;
constexpr int kBadScript = 2;

// The model's view of the puzzle for a `state` line.
json modelState(const VTGenPuzzle& puzzle) {
    const VTGenModelBoard& board = *puzzle.getBoard();
    // Rows outside, columns inside: cells[2][0] is the first cell of the third row.
    json cells = json::array();
    for (int row = 0; row < board.getRowsCount(); ++row) {
        json line = json::array();
        for (int col = 0; col < board.getColsCount(); ++col) {
            line.push_back(board.getCellCurrent(board.getCellIndex(row, col)));
        }
        cells.push_back(std::move(line));
    }
    // Dereferenced below, so the board must have a selected cell whenever the state is printed.
    VTGenModelPosition* selected = board.getSelectedCell();
    return {{"puzzleId", puzzle.getPuzzleId()->getString()},
            {"solved", board.getIsSolved()},
            {"cleared", board.getIsCleared()},
            {"filled", board.getIsFilled()},
            {"errors", board.getErrorsInPuzzle()},
            {"hasUndo", board.hasUndo()},
            {"hasRedo", board.hasRedo()},
            {"historyLength", board.getHistory()->getLength()},
            {"historyPosition", board.getHistory()->getPosition()},
            {"playTime", puzzle.getPlayTime()},
            {"selected", {selected->getRow(), selected->getCol()}},
            {"cells", std::move(cells)}};
}

// Keeps no puzzle of its own: the commands look up the main puzzle each time, so one must be
// loaded before the first line is executed. The methods share one signature so that a single table
// can hold them all.
class ModelScript {
public:
    // The clock is held by reference and must outlive the script.
    explicit ModelScript(engine::VirtualClock& clock) : clock_(clock) {}

    // Carries out one line; the reason when it cannot.
    std::optional<std::string> execute(const ScriptLine& line) {
        using Handler = std::optional<std::string> (ModelScript::*)(const ScriptLine&);
        // Built once, on the first call. A new command needs an entry here and a method with the
        // handler's signature.
        static const std::map<std::string, Handler> handlers = {
            {"paint", &ModelScript::paint},     {"group", &ModelScript::group},
            {"undo", &ModelScript::undo},       {"redo", &ModelScript::redo},
            {"restart", &ModelScript::restart}, {"solve", &ModelScript::solve},
            {"select", &ModelScript::select},   {"close", &ModelScript::close},
            {"wait", &ModelScript::wait},       {"state", &ModelScript::state},
        };
        auto handler = handlers.find(line.command());
        if (handler == handlers.end()) {
            return "unknown command";
        }
        // What a command autoreleases is let go at the end of its line instead of gathering in the
        // run's pool. The returned reason is a string of its own and outlasts the pool.
        engine::AutoreleasePool pool;
        return (this->*handler->second)(line);
    }

private:
    static VTGenPuzzle& puzzle() { return *VTGenPuzzle::mainPuzzle(); }
    static VTGenModelBoard& board() { return *puzzle().getBoard(); }

    // The reason when the count differs, such as "expects 0 arguments" or "expects 1 argument";
    // nothing when it matches.
    static std::optional<std::string> expectArguments(const ScriptLine& line, size_t count) {
        if (line.argumentCount() != count) {
            return "expects " + std::to_string(count) + " argument" + (count == 1 ? "" : "s");
        }
        return std::nullopt;
    }

    std::optional<std::string> paint(const ScriptLine& line) {
        // Arguments count from 0 after the command word, so integer(0) reads what is words[1]
        // elsewhere. They are read before the count is checked, so a missing one has to come back
        // empty.
        auto row = line.integer(0), col = line.integer(1), value = line.integer(2);
        if (line.argumentCount() != 3 || !row || !col || !value) {
            return "expects a row, a column and a value";
        }
        // For instance, paint 2 3 1 sets the cell in row 2, column 3 to 1.
        board().setCellCurrent(board().getCellIndex(*row, *col), *value, true, nullptr);
        return std::nullopt;
    }

    std::optional<std::string> group(const ScriptLine& line) {
        if (auto error = expectArguments(line, 1)) {
            return error;
        }
        // A group spans several script lines. Whether one is open is not tracked here, so the
        // pairing of start and end is up to the script and the board.
        const std::string& which = line.words[1];
        if (which == "start") {
            board().startHistoryGroup();
        } else if (which == "end") {
            board().endHistoryGroup();
        } else if (which == "open") {
            board().openHistoryGroup();
        } else {
            return "expects start, end or open";
        }
        return std::nullopt;
    }

    std::optional<std::string> undo(const ScriptLine& line) {
        // Tested first, as the check for no arguments would refuse the word trim.
        if (line.argumentCount() == 1 && line.words[1] == "trim") {
            board().undo(true);
            return std::nullopt;
        }
        if (auto error = expectArguments(line, 0)) {
            // The general reason would say "expects 0 arguments" and hide that trim is allowed, so
            // it is replaced.
            return "expects nothing or trim";
        }
        board().undo(false);
        return std::nullopt;
    }

    std::optional<std::string> redo(const ScriptLine& line) {
        if (auto error = expectArguments(line, 0)) {
            return error;
        }
        board().redo();
        return std::nullopt;
    }

    std::optional<std::string> restart(const ScriptLine& line) {
        if (auto error = expectArguments(line, 0)) {
            return error;
        }
        // Clears the loaded board through the model; the puzzle file is not read again.
        board().clear();
        return std::nullopt;
    }

    std::optional<std::string> solve(const ScriptLine& line) {
        if (auto error = expectArguments(line, 0)) {
            return error;
        }
        board().solve();
        return std::nullopt;
    }

    std::optional<std::string> select(const ScriptLine& line) {
        auto row = line.integer(0), col = line.integer(1);
        if (line.argumentCount() != 2 || !row || !col) {
            return "expects a row and a column";
        }
        board().setSelectedCell(*row, *col);
        return std::nullopt;
    }

    std::optional<std::string> close(const ScriptLine& line) {
        if (auto error = expectArguments(line, 0)) {
            return error;
        }
        // Only posts the notice that the app is closing, for its observers to act on; the script
        // then goes on with its next line.
        auto* notification =
            VTGenModelUpdateNotification::create(NOTIFY_SYSTEM_APP_CLOSING, nullptr);
        engine::NotificationCenter::shared().postNotification(NOTIFY_SYSTEM_APP_CLOSING,
                                                              notification);
        return std::nullopt;
    }

    std::optional<std::string> wait(const ScriptLine& line) {
        auto seconds = line.decimal(0);
        // Zero is accepted; a negative time is refused, so that the script cannot turn the clock
        // back.
        if (line.argumentCount() != 1 || !seconds || *seconds < 0) {
            return "expects a number of seconds";
        }
        // Moves the virtual clock on instead of sleeping, so a long wait in the script costs no
        // such wait in the run.
        clock_.advance(*seconds);
        return std::nullopt;
    }

    std::optional<std::string> state(const ScriptLine& line) {
        if (auto error = expectArguments(line, 0)) {
            return error;
        }
        // Goes to the same stream as the host events and is flushed like them, so the output shows
        // what happened before and after each state line.
        std::cout << json{{"state", modelState(puzzle())}}.dump() << std::endl;
        return std::nullopt;
    }

    engine::VirtualClock& clock_;
};

}  // namespace

void ModelCommand::add(CLI::App& app, int& exitStatus) {
    CLI::App* command = app.add_subcommand(
        "model", "Drive the loaded puzzle and its board model with a script (no GL, no view)");
    // Shared with the callback, because the parser fills the options after add has returned.
    auto options = std::make_shared<ModelOptions>();
    command->add_option("--data", options->dataDir, "the writable directory");
    command->add_option("--script", options->scriptPath, "the script to run")->required();
    command->add_option("PUZZLE", options->puzzlePath, "a caf.xml file or a folder holding one")
        ->required();
    command->callback([options, &exitStatus] { exitStatus = run(*options); });
}

int ModelCommand::run(const ModelOptions& options) {
    // Read before the environment exists, so an unreadable script ends the run before any data
    // folder is created.
    auto lines = readScript(options.scriptPath);
    if (!lines) {
        std::cerr << "cannot read the script " << options.scriptPath << std::endl;
        return kBadScript;
    }
    // The order of these locals matters: they are destroyed in reverse, so the volume and the pool
    // are gone before the environment unloads the puzzle and removes the services.
    HostEnvironment environment(options.dataDir, DesktopHostOptions(), printHostEvent);
    SaveFailureReport saveFailures;
    // Installed before the puzzle is loaded, so that code reading the shared clock during the load
    // already gets virtual time.
    engine::VirtualClock& clock = environment.useVirtualClock();
    engine::AutoreleasePool pool;
    PuzzleVolume volume;
    if (auto error = volume.install({options.puzzlePath})) {
        // A puzzle that cannot be installed is reported as JSON on standard output, whereas script
        // errors go to standard error as plain text.
        std::cout << json{{"error", *error}}.dump() << std::endl;
        return kNoPuzzle;
    }
    // Index 0 is the one path given to install.
    volume.load(0);
    ModelScript script(clock);
    for (const ScriptLine& line : *lines) {
        if (auto reason = script.execute(line)) {
            std::cerr << ScriptError(line, *reason).message() << std::endl;
            // Lines already carried out keep their effect; the rest are not run.
            return kBadScript;
        }
    }
    // Reached only when every line succeeded, so a script error takes precedence over a failed
    // save in the exit status.
    return saveFailures.exitStatus();
}
