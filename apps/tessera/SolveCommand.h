// `tessera solve PUZZLE`: the puzzle's solutions counted up to two, whether line logic finishes
// it, its grade and passes, and the solution when there is only one, as one JSON object (no GL,
// no window); {"error": ...} and exit status 1 when the puzzle cannot be used.
#pragma once

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>
#include <string>

class SolveCommand {
public:
    // Adds the subcommand; when it runs, its exit status is stored in `exitStatus`.
    static void add(CLI::App& app, int& exitStatus);

    // The answer for the puzzle file at `path` (a caf.xml or a folder holding one), or an object
    // holding only "error".
    static nlohmann::ordered_json solve(const std::string& path);
};
