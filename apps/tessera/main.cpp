// The `tessera` command: one subcommand per way of running the core on this machine.
#include <CLI/CLI.hpp>

#include "apps/tessera/InfoCommand.h"
#include "apps/tessera/ModelCommand.h"

int main(int argc, char** argv) {
    CLI::App app{"Tessera, the region puzzle core"};
    app.require_subcommand(1);
    int exitStatus = 0;
    InfoCommand::add(app, exitStatus);
    ModelCommand::add(app, exitStatus);
    CLI11_PARSE(app, argc, argv);
    return exitStatus;
}
