// The `tessera` command: one subcommand per way of running the core on this machine.
#include <CLI/CLI.hpp>

#include <string>

#include "apps/tessera/InfoCommand.h"
#include "apps/tessera/ModelCommand.h"
#include "apps/tessera/PlayCommand.h"
#include "apps/tessera/RenderCommand.h"
#include "apps/tessera/RunCommand.h"
#include "apps/tessera/SolveCommand.h"

namespace {

// A usage error, as a bad script line: the convention of command-line tools and of our scripts.
constexpr int kExitUsage = 2;

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Tessera, the region puzzle core"};
    app.set_version_flag("--version", std::string("tessera ") + TESSERA_VERSION);
    app.require_subcommand(1);
    int exitStatus = 0;
    InfoCommand::add(app, exitStatus);
    ModelCommand::add(app, exitStatus);
    RunCommand::add(app, exitStatus);
    PlayCommand::add(app, exitStatus);
    RenderCommand::add(app, exitStatus);
    SolveCommand::add(app, exitStatus);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Prints CLI11's message; --help and --version are answers, not errors.
        return app.exit(error) == 0 ? 0 : kExitUsage;
    }
    return exitStatus;
}
