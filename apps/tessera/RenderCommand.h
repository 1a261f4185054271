// `tessera render -o OUT.png PUZZLE`: the puzzle's board as the player first sees it, drawn
// headless once the layout has settled, written as a PNG.
#pragma once

#include <CLI/CLI.hpp>

class RenderCommand {
public:
    static void add(CLI::App& app, int& exitStatus);
};
