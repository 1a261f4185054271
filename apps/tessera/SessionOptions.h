// The options every command that runs the product shares: the data folder, the window, the
// device's density and kind, and the puzzles of the volume.
#pragma once

#include <CLI/CLI.hpp>

#include "apps/tessera/Session.h"

// Adds --data, --size WxH, --density, --tablet to the command; the puzzles are added by each.
void addSessionOptions(CLI::App& command, SessionOptions& options);
