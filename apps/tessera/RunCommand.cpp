/*
 * Plays a script against the product on a headless surface and a virtual clock. run() reads the
 * whole script, starts a Session and passes the lines one by one to RunScript, which finds a
 * handler by the command word and turns the line into touches, frames, host calls, settings or
 * output. Time moves only through step(), so gestures and waits advance the clock by exact
 * amounts. A handler returns a reason when it refuses a line; the first such reason ends the run
 * with the bad-script status.
 */
#include "apps/tessera/RunCommand.h"

#include <cmath>
#include <iostream>
#include <map>
#include <memory>

#include "apps/tessera/HostEventJson.h"
#include "apps/tessera/SaveFailureReport.h"
#include "apps/tessera/ScriptReader.h"
#include "apps/tessera/Session.h"
#include "apps/tessera/SessionOptions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/UserDefaults.h"
#include "engine/stage/HeadlessSurface.h"
#include "engine/stage/Stage.h"
#include "generic/app/GenericApp.h"
#include "generic/app/HostBridge.h"
#include "generic/app/RendererEntry.h"
#include "product/app/RgnHostBridge.h"

using engine::Point;
using engine::Stage;
using nlohmann::json;

namespace {

// Also the status when the frame size is refused or no GL context can be made.
constexpr int kNoPuzzle = 1;
constexpr int kBadScript = 2;
constexpr double kTapSeconds = 0.05;
constexpr int kDefaultSteps = 10;
// The distance of each finger from the window centre, so a pan holds the fingers 80 apart.
constexpr float kPanFingerOffset = 40;
constexpr float kPinchFingerOffset = 100;
// Far longer than a board takes to lay itself out (the frame after it is shown).
constexpr double kLayoutWaitSeconds = 2;

using Reason = std::optional<std::string>;

// Keeps references to the session and the surface, so both must outlive it. The surface is needed
// only for `host reload`; everything else goes through the session, the stage or the host bridge.
class RunScript {
public:
    RunScript(Session& session, engine::HeadlessSurface& surface)
        : session_(session), surface_(surface) {}

    Reason execute(const ScriptLine& line) {
        using Handler = Reason (RunScript::*)(const ScriptLine&);
        // The Handler type also picks the overload of frames: the table gets the one that takes a
        // line, not the one that takes a count. The four touch phases share one handler.
        static const std::map<std::string, Handler> handlers = {
            {"wait", &RunScript::wait},   {"frames", &RunScript::frames},
            {"down", &RunScript::touch},  {"move", &RunScript::touch},
            {"up", &RunScript::touch},    {"cancel", &RunScript::touch},
            {"tap", &RunScript::tap},     {"drag", &RunScript::drag},
            {"pan", &RunScript::pan},     {"pinch", &RunScript::pinch},
            {"host", &RunScript::host},   {"set", &RunScript::set},
            {"state", &RunScript::state}, {"screenshot", &RunScript::screenshot},
        };
        auto handler = handlers.find(line.command());
        if (handler == handlers.end()) {
            return "unknown command";
        }
        // Autoreleased objects live until the line is done, not until the script ends.
        engine::AutoreleasePool pool;
        Reason reason = (this->*handler->second)(line);
        // Done even when the line was refused. The result is not used, so unlike in the window
        // player a host request to leave does not stop the script.
        session_.performHostActions();
        return reason;
    }

private:
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            step(session_.getFrameInterval());
        }
    }
    // Host actions are performed after each frame and not just after the line, so those raised
    // during a long wait do not pile up until its end.
    void step(double seconds) {
        session_.frame(seconds);
        session_.performHostActions();
    }
    // Frames of the animation interval until the seconds are used up, the last one shorter.
    void advance(double seconds) {
        const double interval = session_.getFrameInterval();
        // The tolerance of a millionth of an interval keeps rounding left by the subtractions from
        // causing an extra, almost empty frame. With an interval of 0.02, 0.05 seconds become
        // steps of 0.02, 0.02 and 0.01; zero seconds run no frame.
        while (seconds > interval * 1e-6) {
            const double slice = std::min(seconds, interval);
            step(slice);
            seconds -= slice;
        }
    }

    Reason wait(const ScriptLine& line) {
        auto seconds = line.decimal(0);
        if (line.argumentCount() != 1 || !seconds || *seconds < 0) {
            return "expects a number of seconds";
        }
        advance(*seconds);
        return std::nullopt;
    }

    Reason frames(const ScriptLine& line) {
        auto count = line.integer(0);
        if (line.argumentCount() != 1 || !count || *count < 0) {
            return "expects a number of frames";
        }
        frames(*count);
        return std::nullopt;
    }

    Reason touch(const ScriptLine& line) {
        auto id = line.integer(0);
        auto x = line.decimal(1), y = line.decimal(2);
        if (line.argumentCount() != 3 || !id || !x || !y) {
            return "expects a finger id and a window point";
        }
        // The command word itself is the phase that send() compares. No frame runs here, so the
        // script has to add `frames` or `wait` between touches to let time pass.
        send(line.command(), *id, Point(static_cast<float>(*x), static_cast<float>(*y)));
        return std::nullopt;
    }

    static void send(const std::string& phase, int id, const Point& point) {
        Stage& stage = Stage::getInstance();
        if (phase == "down") {
            stage.handleTouchBegan(id, point);
        } else if (phase == "move") {
            stage.handleTouchMoved(id, point);
        } else if (phase == "up") {
            stage.handleTouchEnded(id, point);
        } else {
            // Any other phase counts as a cancel; the handler table lets only `cancel` get here.
            stage.handleTouchCancelled(id, point);
        }
    }

    // A touch addressed to a cell needs the board's layout: before it, frames run until the
    // board has laid itself out, so that the touch lands where the cell then is.
    void waitForLayout() {
        // Runs no frame if the board is already there. Otherwise the frames spend virtual time, up
        // to the limit; when that runs out, cellPoint still asks for the point and reports if
        // there is none.
        for (double waited = 0; !session_.board() && waited < kLayoutWaitSeconds;
             waited += session_.getFrameInterval()) {
            step(session_.getFrameInterval());
        }
    }

    std::optional<Point> cellPoint(const ScriptLine& line, size_t first, std::string* reason) {
        auto row = line.integer(first), col = line.integer(first + 1);
        if (!row || !col) {
            *reason = "expects a row and a column";
            return std::nullopt;
        }
        waitForLayout();
        auto point = session_.windowPointOfCell(*row, *col);
        if (!point) {
            *reason = "no board is shown";
        }
        return point;
    }

    Reason tap(const ScriptLine& line) {
        std::string reason;
        // With a wrong number of arguments cellPoint is not called and the reason stays empty,
        // which selects the general message; otherwise its own reason is passed on.
        auto point = line.argumentCount() == 2 ? cellPoint(line, 0, &reason) : std::nullopt;
        if (!point) {
            return reason.empty() ? "expects a row and a column" : reason;
        }
        send("down", 0, *point);
        // Time passes between down and up, so the finger is held for a moment instead of landing
        // and lifting in the same instant.
        advance(kTapSeconds);
        send("up", 0, *point);
        return std::nullopt;
    }

    Reason drag(const ScriptLine& line) {
        std::string reason;
        const size_t count = line.argumentCount();
        // Both ends are worked out before the finger goes down, so a board that moves during the
        // drag does not shift the target.
        auto from = count >= 4 ? cellPoint(line, 0, &reason) : std::nullopt;
        auto to = count >= 4 ? cellPoint(line, 2, &reason) : std::nullopt;
        // Four arguments mean the default of 10 steps; a fifth that is not an integer leaves this
        // empty and the line is refused.
        auto steps = count == 5 ? line.integer(4) : std::optional<int>(kDefaultSteps);
        if (!from || !to || !steps || *steps < 1 || count > 5) {
            return reason.empty() ? "expects two cells and a number of steps" : reason;
        }
        send("down", 0, *from);
        for (int i = 1; i <= *steps; ++i) {
            step(session_.getFrameInterval());
            // The cast avoids an integer division, which would give 0 until the last step. With 4
            // steps from x = 100 to x = 200 the moves go to 125, 150, 175 and 200, each after a
            // frame.
            send("move", 0, *from + (*to - *from) * (static_cast<float>(i) / *steps));
        }
        send("up", 0, *to);
        return std::nullopt;
    }

    // Two fingers from the window centre: each moves from its start to its end in steps.
    void twoFingers(const Point& firstStart, const Point& firstEnd, const Point& secondStart,
                    const Point& secondEnd) {
        // Both fingers are down before the first frame, and both move between the same two frames,
        // so they act as one gesture.
        send("down", 0, firstStart);
        send("down", 1, secondStart);
        for (int i = 1; i <= kDefaultSteps; ++i) {
            const float t = static_cast<float>(i) / kDefaultSteps;
            step(session_.getFrameInterval());
            send("move", 0, firstStart + (firstEnd - firstStart) * t);
            send("move", 1, secondStart + (secondEnd - secondStart) * t);
        }
        send("up", 1, secondEnd);
        send("up", 0, firstEnd);
    }

    Reason pan(const ScriptLine& line) {
        auto dx = line.decimal(0), dy = line.decimal(1);
        if (line.argumentCount() != 2 || !dx || !dy) {
            return "expects a distance across and down";
        }
        const Point centre = session_.windowCentre();
        const Point offset(kPanFingerOffset, 0);
        const Point by(static_cast<float>(*dx), static_cast<float>(*dy));
        // Both fingers shift by the same amount, so their distance holds: around x = 400, `pan 50
        // 0` takes them from 360 and 440 to 410 and 490.
        twoFingers(centre - offset, centre - offset + by, centre + offset, centre + offset + by);
        return std::nullopt;
    }

    Reason pinch(const ScriptLine& line) {
        auto factor = line.decimal(0);
        // Zero would bring both fingers together at the centre and a negative factor would swap
        // their sides, so both are refused.
        if (line.argumentCount() != 1 || !factor || *factor <= 0) {
            return "expects a positive factor";
        }
        const Point centre = session_.windowCentre();
        const Point start(kPinchFingerOffset, 0);
        // Only the distance from the centre is scaled: a factor of 2 takes the fingers from 200
        // apart to 400, and 0.5 takes them to 100.
        const Point end = start * static_cast<float>(*factor);
        twoFingers(centre - start, centre - end, centre + start, centre + end);
        return std::nullopt;
    }

    Reason host(const ScriptLine& line) {
        // Guards the access to words[1] below and the subtraction in hostWithArguments, which
        // would wrap around at zero.
        if (line.argumentCount() < 1) {
            return "expects a host command";
        }
        const std::string& command = line.words[1];
        // Commands that take nothing more; a new one needs only an entry here. The lambda captures
        // nothing, so it converts to the same pointer type.
        static const std::map<std::string, void (*)()> simple = {
            {"undo", &HostBridge::nativeUndo},
            {"redo", &HostBridge::nativeRedo},
            {"solve", &HostBridge::nativeSolve},
            {"restart", &HostBridge::nativeRestart},
            {"check", &HostBridge::nativeShowErrors},
            {"fix", &HostBridge::nativeFixErrors},
            {"settings", &HostBridge::nativeSettingsChanged},
            {"actions", &HostBridge::nativeActionsShowed},
            {"hint", [] { RgnHostBridge::nativeShowHint(); }},
        };
        if (auto found = simple.find(command); found != simple.end()) {
            if (line.argumentCount() != 1) {
                return "host " + command + " expects nothing more";
            }
            found->second();
            return std::nullopt;
        }
        return hostWithArguments(line, command);
    }

    Reason hostWithArguments(const ScriptLine& line, const std::string& command) {
        // The host command counts as an argument of the line, so it is taken off here. integer()
        // numbers the arguments from 0, after the command word, so integer(1) reads words[2].
        const size_t count = line.argumentCount() - 1;
        auto first = line.integer(1);
        if (command == "assistant" || command == "inset" || command == "freeze" ||
            command == "rulers" || command == "color") {
            if (count != 1 || !first) {
                return "host " + command + " expects one number";
            }
            if (command == "assistant") {
                // Any number but 0 means on, here and for `freeze`.
                HostBridge::nativeShowAssistant(*first != 0);
            } else if (command == "inset") {
                HostBridge::nativeSetBottomInset(*first);
            } else if (command == "freeze") {
                RgnHostBridge::nativeSetPanesFreeze(*first != 0);
            } else if (command == "rulers") {
                RgnHostBridge::nativeSetRulersState(*first);
            } else {
                RgnHostBridge::nativeSetSelectedColor(*first);
            }
            return std::nullopt;
        }
        if (command == "background" || command == "foreground" || command == "reload") {
            if (count != 0) {
                return "host " + command + " expects nothing more";
            }
            lifecycle(command);
            return std::nullopt;
        }
        if (command == "params") {
            // In `host params a b 2 9`, a and b are words[2] and words[3], while integer(3) gives
            // 2 and integer(4) gives 9.
            auto index = line.integer(3), size = line.integer(4);
            if (count != 4 || !index || !size) {
                return "host params expects ID VOLUME INDEX SIZE";
            }
            HostBridge::nativeSetPuzzleParams(line.words[2], line.words[3], *index, *size);
            return std::nullopt;
        }
        if (command == "rotate") {
            auto width = line.integer(1), height = line.integer(2);
            if (count != 2 || !width || !height || *width < 1 || *height < 1) {
                return "host rotate expects a width and a height";
            }
            if (auto error = frameSizeError(*width, *height)) {
                return "host rotate: " + *error;
            }
            // The host must know the new size before the renderer rotates, the same order in which
            // the window player handles a resize.
            session_.environment().host().setWindowSize(*width, *height);
            rendererRotate(*width, *height);
            return std::nullopt;
        }
        return "unknown host command";
    }

    void lifecycle(const std::string& command) {
        // Without an app, `background` and `foreground` do nothing and the line still succeeds;
        // `reload` does not need one.
        GenericApp* app = GenericApp::shared();
        if (command == "background" && app) {
            app->applicationDidEnterBackground();
        } else if (command == "foreground" && app) {
            app->applicationWillEnterForeground();
        } else if (command == "reload") {
            // The context is lost and comes back: the renderer starts again on the new one.
            surface_.destroyContext();
            surface_.recreateContext();
            const engine::Size frame = surface_.getFrameSize();
            rendererInit(static_cast<int>(frame.width), static_cast<int>(frame.height));
        }
    }

    // Stores a setting but does not call nativeSettingsChanged; a `host settings` line does that.
    Reason set(const ScriptLine& line) {
        if (line.argumentCount() != 2) {
            return "expects a key and a value";
        }
        const std::string& key = line.words[1];
        const std::string& value = line.words[2];
        engine::UserDefaults& defaults = engine::UserDefaults::shared();
        // The forms are tried in this order, so 1 is stored as an integer and not as a boolean,
        // and 0.5 as a float.
        if (value == "true" || value == "false") {
            defaults.setBoolForKey(key, value == "true");
        } else if (auto integer = line.integer(1)) {
            defaults.setIntegerForKey(key, *integer);
        } else if (auto decimal = line.decimal(1)) {
            defaults.setFloatForKey(key, static_cast<float>(*decimal));
        } else {
            return "expects true, false or a number";
        }
        // Kept as the window player keeps them: the next run starts with these settings.
        defaults.flush();
        return std::nullopt;
    }

    Reason state(const ScriptLine& line) {
        if (line.argumentCount() != 0) {
            return "expects nothing more";
        }
        // One JSON object on a line of its own; endl flushes it, so a reader on a pipe gets it
        // before the script goes on.
        std::cout << json{{"state", session_.state()}}.dump() << std::endl;
        return std::nullopt;
    }

    Reason screenshot(const ScriptLine& line) {
        if (line.argumentCount() != 1) {
            return "expects a file";
        }
        if (!Stage::getInstance().saveScreenshot(line.words[1])) {
            return "cannot write the screenshot";
        }
        return std::nullopt;
    }

    Session& session_;
    engine::HeadlessSurface& surface_;
};

struct RunOptions {
    SessionOptions session;
    std::string scriptPath;
};

int run(const RunOptions& options) {
    // Read in full before anything else, so an unreadable script ends the run before a surface or
    // session exists.
    auto lines = readScript(options.scriptPath);
    if (!lines) {
        std::cerr << "cannot read the script " << options.scriptPath << std::endl;
        return kBadScript;
    }
    if (auto error = frameSizeError(options.session.width, options.session.height)) {
        std::cout << json{{"error", *error}}.dump() << std::endl;
        return kNoPuzzle;
    }
    // Declared before the session, which is started on the raw pointer, and so destroyed after it.
    auto surface = engine::HeadlessSurface::create(engine::Size(
        static_cast<float>(options.session.width), static_cast<float>(options.session.height)));
    if (!surface) {
        std::cout << json{{"error", "no headless GL context"}}.dump() << std::endl;
        return kNoPuzzle;
    }
    Session session(options.session, printHostEvent);
    // In place before the session starts. Its status counts only when the script reaches its end,
    // because a refused line returns earlier.
    SaveFailureReport saveFailures;
    // Must come before start(), so that no part of the session begins on real time.
    session.environment().useVirtualClock();
    if (auto error = session.start(surface.get())) {
        std::cout << json{{"error", *error}}.dump() << std::endl;
        return kNoPuzzle;
    }
    RunScript script(session, *surface);
    for (const ScriptLine& line : *lines) {
        // Stops at the first refused line; what the earlier lines did, such as settings and
        // screenshots, stays done.
        if (auto reason = script.execute(line)) {
            std::cerr << ScriptError(line, *reason).message() << std::endl;
            return kBadScript;
        }
    }
    return saveFailures.exitStatus();
}

}  // namespace

void RunCommand::add(CLI::App& app, int& exitStatus) {
    CLI::App* command = app.add_subcommand(
        "run", "Run the product headless on a virtual clock, driven by a script");
    // Parsing fills these in after add() has returned, so the callback holds a share of them;
    // exitStatus must outlive the parse.
    auto options = std::make_shared<RunOptions>();
    addSessionOptions(*command, options->session);
    command->add_option("--script", options->scriptPath, "the script to run")->required();
    command->add_option("PUZZLE", options->session.puzzles, "caf.xml files or folders")->required();
    command->callback([options, &exitStatus] { exitStatus = run(*options); });
}
