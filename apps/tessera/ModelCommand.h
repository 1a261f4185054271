// `tessera model`: the loaded puzzle and its board model driven by a script, without a view and
// without GL. The command acts as the host: it puts the puzzle file into its folder, names the
// puzzle and runs a virtual clock, so `wait 5` adds exactly five seconds of play.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

struct ModelOptions {
    std::string dataDir;
    std::string scriptPath;
    std::string puzzlePath;
};

class ModelCommand {
public:
    // Adds the subcommand; when it runs, its exit status is stored in `exitStatus`.
    static void add(CLI::App& app, int& exitStatus);
    // 0 when the script ran to its end, 1 when the puzzle could not be installed, 2 for a bad
    // script or script line, 3 when the script ran but progress could not be written.
    static int run(const ModelOptions& options);
};
