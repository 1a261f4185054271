// The options every command that runs the product shares: the data folder, the window, the
// device's density and kind, and the puzzles of the volume.
#pragma once

#include <CLI/CLI.hpp>

#include "apps/tessera/Session.h"

// Adds --data, --size WxH, --density, --tablet to the command; the puzzles are added by each.
void addSessionOptions(CLI::App& command, SessionOptions& options);

// Why no surface can have the window's size (wider or higher than a surface can be); nothing
// when it can. Asked before any GL is touched.
std::optional<std::string> frameSizeError(int width, int height);
