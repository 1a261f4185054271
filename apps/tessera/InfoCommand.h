// `tessera info PUZZLE`: the puzzle file, read with the format classes and the board model alone
// (no GL, no window), printed as one JSON object; {"error": ...} and exit status 1 when it cannot
// be read.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

class InfoCommand {
public:
    // The JSON line, and whether it is the error object.
    struct Description {
        std::string json;
        bool failed = false;
    };

    // Adds the subcommand; when it runs, its exit status is stored in `exitStatus`.
    static void add(CLI::App& app, int& exitStatus);

    // The description of the puzzle file at `path` (a caf.xml or a folder holding one), or an
    // object holding only "error".
    static Description describe(const std::string& path);
};
