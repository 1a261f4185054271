// The `tessera` command: one subcommand per way of running the core on this machine.
#include <CLI/CLI.hpp>

#include "apps/tessera/InfoCommand.h"
#include "apps/tessera/ModelCommand.h"
#include "apps/tessera/PlayCommand.h"
#include "apps/tessera/RenderCommand.h"
#include "apps/tessera/RunCommand.h"
#include "apps/tessera/SolveCommand.h"

int main(int argc, char** argv) {
    CLI::App app{"Tessera, the region puzzle core"};
    app.require_subcommand(1);
    int exitStatus = 0;
    InfoCommand::add(app, exitStatus);
    ModelCommand::add(app, exitStatus);
    RunCommand::add(app, exitStatus);
    PlayCommand::add(app, exitStatus);
    RenderCommand::add(app, exitStatus);
    SolveCommand::add(app, exitStatus);
    CLI11_PARSE(app, argc, argv);
    return exitStatus;
}
