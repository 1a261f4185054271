/*
 * Draws a puzzle without a window and saves the picture. render() checks the frame size, makes a
 * headless surface, starts a Session on a virtual clock, runs frames for a fixed span of that
 * clock and then has the Stage write the file. A failure prints one JSON object with an "error"
 * key to stdout and gives status 1.
 */
#include "apps/tessera/RenderCommand.h"

#include <iostream>
#include <memory>

#include <nlohmann/json.hpp>

#include "apps/tessera/Session.h"
#include "apps/tessera/SessionOptions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/stage/HeadlessSurface.h"
#include "engine/stage/Stage.h"

namespace {

// Long enough for the layout, the view state and any animation to settle.
constexpr double kSettleSeconds = 1.0;

struct RenderOptions {
    SessionOptions session;
    std::string output;
};

int render(const RenderOptions& options) {
    if (auto error = frameSizeError(options.session.width, options.session.height)) {
        std::cout << nlohmann::json{{"error", *error}}.dump() << std::endl;
        return 1;
    }
    auto surface = engine::HeadlessSurface::create(engine::Size(
        static_cast<float>(options.session.width), static_cast<float>(options.session.height)));
    if (!surface) {
        std::cout << nlohmann::json{{"error", "no headless GL context"}}.dump() << std::endl;
        return 1;
    }
    // No listener is given, so this command prints no host events.
    Session session(options.session, nullptr);
    // Switched before start(), so that the session starts on virtual time already.
    session.environment().useVirtualClock();
    if (auto error = session.start(surface.get())) {
        std::cout << nlohmann::json{{"error", *error}}.dump() << std::endl;
        return 1;
    }
    // Counts virtual time, not real time: an interval of 0.25 would give four frames. The interval
    // must be above zero or the loop would not end.
    for (double elapsed = 0; elapsed < kSettleSeconds; elapsed += session.getFrameInterval()) {
        engine::AutoreleasePool pool;
        session.frame(session.getFrameInterval());
    }
    if (!engine::Stage::getInstance().saveScreenshot(options.output)) {
        std::cout << nlohmann::json{{"error", "cannot write " + options.output}}.dump()
                  << std::endl;
        return 1;
    }
    return 0;
}

}  // namespace

void RenderCommand::add(CLI::App& app, int& exitStatus) {
    CLI::App* command =
        app.add_subcommand("render", "Draw the puzzle's board headless into a PNG file");
    auto options = std::make_shared<RenderOptions>();
    addSessionOptions(*command, options->session);
    command->add_option("-o,--output", options->output, "the PNG file to write")->required();
    command->add_option("PUZZLE", options->session.puzzles, "a caf.xml file or a folder")
        ->required()
        ->expected(1);
    // The callback shares ownership of the options, which are filled in after add() has returned.
    command->callback([options, &exitStatus] { exitStatus = render(*options); });
}
