// `tessera info PUZZLE`: the puzzle file, read with the format classes alone (no GL, no window),
// printed as one JSON object; {"error": ...} and exit status 1 when it cannot be read.
#pragma once

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>
#include <string>

class InfoCommand {
public:
    // Adds the subcommand; when it runs, its exit status is stored in `exitStatus`.
    static void add(CLI::App& app, int& exitStatus);

    // The description of the puzzle file at `path` (a caf.xml or a folder holding one), or an
    // object holding only "error".
    static nlohmann::ordered_json describe(const std::string& path);
};
