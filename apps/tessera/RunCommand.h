// `tessera run`: the whole product headless (EGL), on a virtual clock, driven by a script of
// touches, waits and host commands; every host callback and every `state` is a JSON line.
#pragma once

#include <CLI/CLI.hpp>

class RunCommand {
public:
    static void add(CLI::App& app, int& exitStatus);
};
