// `tessera play`: the product in a window. The mouse is one finger, a right-drag a two-finger
// pan and the wheel a pinch around the pointer; keys stand for the host's commands.
#pragma once

#include <CLI/CLI.hpp>

class PlayCommand {
public:
    static void add(CLI::App& app, int& exitStatus);
};
