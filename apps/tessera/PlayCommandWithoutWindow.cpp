// `tessera play` in a build without the window player (the library alone, -DTESSERA_TESTS=OFF):
// the command is there so that it can say why it cannot run.
#include <iostream>

#include "apps/tessera/PlayCommand.h"

namespace {

constexpr int kExitUnusable = 1;

}  // namespace

void PlayCommand::add(CLI::App& app, int& exitStatus) {
    CLI::App* command = app.add_subcommand("play", "Play in a window (not in this build)");
    command->allow_extras();
    command->callback([&exitStatus] {
        std::cerr << "tessera play: this build has no window player (configured with "
                     "-DTESSERA_TESTS=OFF)"
                  << std::endl;
        exitStatus = kExitUnusable;
    });
}
