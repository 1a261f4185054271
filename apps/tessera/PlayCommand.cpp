/*
 * Runs the interactive window player. play() checks the frame size, opens a window, starts a
 * Session on it and hands both to Player, whose run() loop lasts until the player leaves. A turn
 * of that loop waits for window events, turns them into touches or host commands, performs pending
 * host actions, refreshes the colour bar, inset and title, and draws if the Stage asks for a
 * frame. Keys go to the overlay first, then to the keyboard cursor, and last to the host commands.
 * Restarting and showing the solution need a second press within one shared time limit.
 */
#include "apps/tessera/PlayCommand.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>

#include "apps/tessera/Banner.h"
#include "apps/tessera/HostEventJson.h"
#include "apps/tessera/KeyOverlay.h"
#include "apps/tessera/KeyboardCursor.h"
#include "apps/tessera/PlayerKeys.h"
#include "apps/tessera/Session.h"
#include "apps/tessera/SessionOptions.h"
#include "apps/tessera/SwatchBar.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Clock.h"
#include "engine/core/UserDefaults.h"
#include "engine/stage/Stage.h"
#include "engine/stage/WindowSurface.h"
#include "generic/app/GenericApp.h"
#include "generic/app/HostBridge.h"
#include "generic/app/RendererEntry.h"
#include "generic/puzzle/VTGenPuzzle.h"
#include "host/shared/MouseFingers.h"
#include "product/app/RgnHostBridge.h"

using engine::Point;
using engine::Stage;
using engine::WindowEvent;

namespace fs = std::filesystem;

namespace {

constexpr const char* kBundledPuzzles = TESSERA_PUZZLES_DIR;
constexpr const char* kTitle = "Tessera";
// Shared by both questions: how long a first press stays valid, how long its banner shows, and how
// long the title keeps the restart prompt.
constexpr double kRestartConfirmSeconds = 3;
constexpr const char* kRestartQuestion = "Press R again to restart";
constexpr const char* kSolutionQuestion = "Press S again to show the solution";
constexpr const char* kFirstStartHint =
    "The square cursor paints: drag anywhere to push it, tap to paint the cell under it, or use "
    "the arrows and Space. P turns it off, F1 lists the keys.";
constexpr float kFirstStartHintSeconds = 8;

// The bundled samples, in the order of their folder names.
std::vector<std::string> bundledPuzzles() {
    std::vector<std::string> folders;
    std::error_code error;
    // With the error code given, a folder that cannot be opened yields no entries instead of
    // throwing, and the list is then empty.
    for (const auto& entry : fs::directory_iterator(kBundledPuzzles, error)) {
        if (fs::exists(entry.path() / "caf.xml")) {
            folders.push_back(entry.path().string());
        }
    }
    // Directory iteration has no set order; sorting keeps the indexes that N steps through the
    // same from run to run.
    std::sort(folders.begin(), folders.end());
    return folders;
}

// Flips a stored yes/no setting. The default must be the value that applies while the key is
// unset, as the first toggle stores its opposite: with true, an unset key becomes false. The value
// is stored before nativeSettingsChanged is called, so that whatever reads it then finds the new
// one.
void togglePreference(const char* key, bool defaultValue) {
    engine::UserDefaults& defaults = engine::UserDefaults::shared();
    defaults.setBoolForKey(key, !defaults.getBoolForKey(key, defaultValue));
    defaults.flush();
    HostBridge::nativeSettingsChanged();
}

// Keeps references to the session, window and banner, which must outlive it; play() holds all
// three as locals around the call to run().
class Player {
public:
    Player(Session& session, engine::WindowSurface& window, Banner& banner, std::string screenshot)
        : session_(session),
          window_(window),
          banner_(banner),
          keyboard_(banner),
          screenshot_(std::move(screenshot)) {}

    // Runs until the window closes or the host is told to leave; the puzzle is saved first.
    // Frames are drawn only when the stage needs one; in between the player sleeps until an
    // event comes or a timer falls due.
    void run() {
        auto last = std::chrono::steady_clock::now();
        while (running_) {
            // A pool for each turn frees autoreleased objects before the next wait, so they do not
            // pile up while the window stays open.
            engine::AutoreleasePool pool;
            for (const WindowEvent& event : window_.waitEvents(secondsToWait())) {
                handle(event);
            }
            // performHostActions stands first so that it runs even after Quit or Esc has cleared
            // running_; its result cannot set the flag back to true.
            running_ = session_.performHostActions() && running_;
            swatches_.update();
            reportInset();
            updateTitle();
            if (!Stage::getInstance().needsFrame()) {
                continue;
            }
            // Zero seconds are passed because this command does not switch to the virtual clock;
            // `render` and `run` do, and pass the length of the step.
            session_.frame(0);
            const auto interval = std::chrono::duration<double>(session_.getFrameInterval());
            // Caps the frame rate: after a quick frame the rest of the interval is slept, after a
            // slow one the call returns at once. As last is then taken anew, lost time is not made
            // up by a burst of frames.
            std::this_thread::sleep_until(last + interval);
            last = std::chrono::steady_clock::now();
        }
        if (GenericApp* app = GenericApp::shared()) {
            app->applicationDidEnterBackground();
        }
        engine::UserDefaults::shared().flush();
    }

private:
    // Until the stage needs a frame, or the restart question in the title expires.
    std::optional<double> secondsToWait() const {
        std::optional<double> seconds = Stage::getInstance().getSecondsToNextFrame();
        const double now = engine::Clock::current().now();
        // Only the restart question counts here, because it also stands in the title, which has to
        // change when the time is up.
        const double untilRestartExpires = restartAsked_ + kRestartConfirmSeconds - now;
        if (untilRestartExpires > 0) {
            // Asked at 10 with the clock at 11.5, the question has 1.5 seconds left: a stage wait
            // of 4 is cut to 1.5, and a missing one becomes 1.5.
            seconds = std::min(seconds.value_or(untilRestartExpires), untilRestartExpires);
        }
        return seconds;
    }

    void handle(const WindowEvent& event) {
        const Point point(event.x, event.y);
        switch (event.kind) {
            case WindowEvent::Kind::Quit:
                running_ = false;
                break;
            case WindowEvent::Kind::MouseDown:
                mouseDown(event, point);
                break;
            case WindowEvent::Kind::MouseMove:
                fingers_.move(point);
                break;
            case WindowEvent::Kind::MouseUp:
                mouseUp(event, point);
                break;
            case WindowEvent::Kind::Wheel:
                MouseFingers::pinch(point, MouseFingers::wheelFactor(event.wheel));
                break;
            case WindowEvent::Kind::Key:
                // A host command may change what the board shows outside the scene's setters.
                Stage::getInstance().requestFrame();
                key(event);
                break;
            case WindowEvent::Kind::Resized:
                // Here x and y are the new width and height, not a position. The host gets the
                // size before the renderer is told to rotate.
                session_.environment().host().setWindowSize(static_cast<int>(event.x),
                                                            static_cast<int>(event.y));
                rendererRotate(static_cast<int>(event.x), static_cast<int>(event.y));
                break;
            case WindowEvent::Kind::FocusLost:
                // Losing the focus makes the same call as leaving the player does at the end of
                // run().
                if (GenericApp::shared()) {
                    GenericApp::shared()->applicationDidEnterBackground();
                }
                break;
            case WindowEvent::Kind::FocusGained:
                if (GenericApp::shared()) {
                    GenericApp::shared()->applicationWillEnterForeground();
                }
                break;
            case WindowEvent::Kind::Exposed:
                // The window's content may be gone, so a frame is requested although the board has
                // not changed.
                Stage::getInstance().requestFrame();
                break;
        }
    }

    void mouseDown(const WindowEvent& event, const Point& point) {
        // A click on the list of keys puts it away and does nothing else.
        if (overlay_.isShown()) {
            overlay_.hide();
            return;
        }
        if (event.button == WindowEvent::Button::Left) {
            // A click on a colour is used up here: no finger goes down, so the board does not take
            // it as a touch.
            if (auto colour = swatches_.colourAt(point)) {
                RgnHostBridge::nativeSetSelectedColor(*colour);
                return;
            }
            fingers_.press(MouseFingers::Button::Left, point);
        } else if (event.button == WindowEvent::Button::Right) {
            fingers_.press(MouseFingers::Button::Right, point);
        }
    }

    // A release is passed on even if the overlay or the colour bar took the press, so
    // MouseFingers::release has to accept one with no finger down.
    void mouseUp(const WindowEvent& event, const Point& point) {
        if (event.button == WindowEvent::Button::Left) {
            fingers_.release(MouseFingers::Button::Left, point);
        } else if (event.button == WindowEvent::Button::Right) {
            fingers_.release(MouseFingers::Button::Right, point);
        }
    }

    void key(const WindowEvent& event) {
        // The order matters: || stops at the first taker, so an Esc that the overlay takes does
        // not reach the branch below that ends the player.
        if (overlay_.handle(event) || keyboard_.handle(event, session_.board())) {
            return;
        }
        const std::string& name = event.key;
        if (name == "Escape") {
            running_ = false;
        } else if (name == "F12" && !screenshot_.empty()) {
            // Without --screenshot the path is empty, the condition fails and F12 does nothing.
            Stage::getInstance().saveScreenshot(screenshot_);
        } else if (name == "Z" && event.control && event.shift) {
            // Tested before plain Ctrl+Z, which would otherwise catch Ctrl+Shift+Z and undo
            // instead of redo.
            HostBridge::nativeRedo();
        } else if (name == "Z" && event.control) {
            HostBridge::nativeUndo();
        } else if (name == "Y" && event.control) {
            HostBridge::nativeRedo();
        } else if (name == "R") {
            restart();
        } else if (name == "S") {
            showSolution();
        } else if (name == "C") {
            HostBridge::nativeShowErrors();
        } else if (name == "H") {
            RgnHostBridge::nativeShowHint();
        } else if (name == "F") {
            RgnHostBridge::nativeSetPanesFreeze(!RgnHostBridge::nativeGetPanesFreeze());
        } else if (name == "P") {
            togglePreference("Settings-PrecisionCursor", true);
        } else if (name == "B") {
            togglePreference("Settings-MarkBlankCells", true);
        } else if (name == "E") {
            // Unlike the other three settings, this one counts as off while unset, so the first
            // press turns it on.
            togglePreference("Settings-ShowErrors", false);
        } else if (name == "T") {
            togglePreference("Settings-ShowTime", true);
        } else if (name == "N") {
            nextPuzzle(event.shift ? -1 : 1);
        } else if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
            digit(name[0] - '0', event.shift);
        }
    }

    // Shift with 0, 1 or 2 sets the rulers state; 1 to 9 alone choose the colour.
    static void digit(int value, bool shift) {
        // Shift+3 to Shift+9 and a plain 0 match neither branch and do nothing.
        if (shift && value <= 2) {
            RgnHostBridge::nativeSetRulersState(value);
        } else if (!shift && value >= 1) {
            RgnHostBridge::nativeSetSelectedColor(value);
        }
    }

    void restart() {
        if (pressedAgain(restartAsked_, kRestartQuestion)) {
            HostBridge::nativeRestart();
        }
    }

    void showSolution() {
        // Has its own time, so pressing R and then S asks a second question instead of confirming
        // the first.
        if (pressedAgain(solutionAsked_, kSolutionQuestion)) {
            HostBridge::nativeSolve();
        }
    }

    // Nothing is given away by one press: the first asks with a banner, a second within the
    // time acts.
    bool pressedAgain(double& askedAt, const char* question) {
        const double now = engine::Clock::current().now();
        // Asked at 10, a press at 12.5 acts, while one at 14 asks again and starts a new period.
        if (now - askedAt <= kRestartConfirmSeconds) {
            // Closes the question, so that with the clock above zero a third press asks again
            // instead of acting once more.
            askedAt = -kRestartConfirmSeconds;
            return true;
        }
        askedAt = now;
        banner_.show(question, static_cast<float>(kRestartConfirmSeconds));
        return false;
    }

    void nextPuzzle(int step) {
        const int index = session_.getPuzzleIndex() + step;
        // There is no wrap-around: at index 0 Shift+N gives -1 and is ignored, as is N on the last
        // puzzle.
        if (index >= 0 && index < session_.getVolume().size()) {
            session_.switchPuzzle(index);
        }
    }

    void reportInset() {
        const int inset = swatches_.isShown() ? SwatchBar::kHeight : 0;
        // Sent only on a change and while isPuzzleMatch holds. As run() calls this on every turn,
        // a change held back now is tried again later.
        if (inset != HostBridge::nativeGetBottomInset() && HostBridge::isPuzzleMatch()) {
            HostBridge::nativeSetBottomInset(inset);
        }
    }

    void updateTitle() {
        std::string title = kTitle;
        VTGenPuzzle* puzzle = VTGenPuzzle::mainPuzzle();
        // Any link of this chain may be null; the title then stays without a puzzle name.
        if (puzzle && puzzle->getHeader() && puzzle->getHeader()->getName()) {
            title += " - " + puzzle->getHeader()->getName()->getString();
        }
        if (engine::Clock::current().now() - restartAsked_ <= kRestartConfirmSeconds) {
            title += " - press R again to restart";
        } else if (HostBridge::nativeIsSolved()) {
            title += " - solved";
        }
        // title_ remembers the last text, so the window is told only when it differs and not on
        // every turn of the loop.
        if (title != title_) {
            title_ = title;
            window_.setTitle(title);
        }
    }

    Session& session_;
    engine::WindowSurface& window_;
    Banner& banner_;
    KeyOverlay overlay_;
    KeyboardCursor keyboard_;
    SwatchBar swatches_;
    MouseFingers fingers_;
    bool running_ = true;
    double restartAsked_ = -kRestartConfirmSeconds;
    double solutionAsked_ = -kRestartConfirmSeconds;
    std::string title_;
    std::string screenshot_;
};

struct PlayOptions {
    SessionOptions session;
    std::string screenshot;
};

// Taken by value because an empty puzzle list is filled in here.
int play(PlayOptions play) {
    SessionOptions& options = play.session;
    if (options.puzzles.empty()) {
        options.puzzles = bundledPuzzles();
    }
    if (auto error = frameSizeError(options.width, options.height)) {
        std::cerr << "tessera play: " << *error << std::endl;
        return 1;
    }
    // Created before the session and so destroyed after it; the session is started on the raw
    // pointer.
    auto window = engine::WindowSurface::create(
        kTitle,
        engine::Size(static_cast<float>(options.width), static_cast<float>(options.height)));
    if (!window) {
        std::cerr << "tessera play: no window (is there a display?)" << std::endl;
        return 1;
    }
    // A first start has no settings yet: the banner then says how the square cursor works.
    const bool firstStart =
        !fs::exists(fs::path(options.dataDir) / engine::UserDefaults::kFileName);
    // The host's toasts and tips show in the window as well as on stdout.
    Banner banner;
    // The listener captures the banner by reference, so the banner is declared first and outlives
    // the session.
    Session session(options, [&banner](const HostEvent& event) {
        printHostEvent(event);
        banner.showHostEvent(event);
    });
    if (auto error = session.start(window.get())) {
        std::cerr << "tessera play: " << *error << std::endl;
        return 1;
    }
    if (firstStart) {
        banner.show(kFirstStartHint, kFirstStartHintSeconds);
    }
    Player(session, *window, banner, play.screenshot).run();
    return 0;
}

}  // namespace

void PlayCommand::add(CLI::App& app, int& exitStatus) {
    CLI::App* command = app.add_subcommand("play", "Play in a window");
    // CLI11 writes into these options while parsing, after add() has returned; the pointer held by
    // the callback keeps them alive. exitStatus is captured by reference and must outlive the
    // parse.
    auto options = std::make_shared<PlayOptions>();
    addSessionOptions(*command, options->session);
    command->add_option("--screenshot", options->screenshot, "the file F12 writes the window to");
    command->add_option("PUZZLE", options->session.puzzles,
                        "caf.xml files or folders (default: the bundled puzzles)");
    command->footer("Keys:\n" + playerKeysText());
    command->callback([options, &exitStatus] { exitStatus = play(*options); });
}
