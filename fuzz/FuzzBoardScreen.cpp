/*
 * Gives a region board a running stage without a display and moves its time by hand. The first
 * construction makes the shared surface and sets the stage up on it; each construction then runs a
 * new screen and draws enough frames for layout. Destruction cancels the board's timers before it
 * ends the stage.
 */
#include "fuzz/FuzzBoardScreen.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/core/FileStore.h"
#include "engine/stage/HeadlessSurface.h"
#include "engine/stage/Stage.h"
#include "fuzz/FuzzHost.h"
#include "generic/puzzle/VTAppUtils.h"

namespace fuzzing {

namespace {

const engine::Size kWindow(320, 480);
// One frame switches to the screen, the next lays the board out and reads its view state.
constexpr int kFramesToLayOut = 3;

// The static keeps the surface alive for the whole process, since the stage is given only a raw
// pointer; moving the unique_ptr out of the lambda leaves that address unchanged.
engine::HeadlessSurface& surface() {
    static std::unique_ptr<engine::HeadlessSurface> shared = [] {
        engine::FileStore::getInstance().addSearchPath(TESSERA_SOURCE_DIR "/assets");
        auto created = engine::HeadlessSurface::create(kWindow);
        if (!created) {
            std::fprintf(stderr, "tessera fuzz: no headless GL context\n");
            std::abort();
        }
        engine::Stage& stage = engine::Stage::getInstance();
        stage.setSurface(created.get());
        stage.setDesignResolutionSize(kWindow, engine::ResolutionPolicy::ExactFit);
        stage.setContentScaleFactor(1);
        return created;
    }();
    return *shared;
}

}  // namespace

FuzzBoardScreen::FuzzBoardScreen() {
    surface();
    screen_.reset(engine::Screen::create());
    board_.reset(VTRgnGuiBoard::create());
    if (board_) {
        screen_->addChild(board_.get(), 0, 0);
    }
    engine::Stage::getInstance().runWithScreen(screen_.get());
    frames(kFramesToLayOut);
}

FuzzBoardScreen::~FuzzBoardScreen() {
    // Delayed calls hold the board; they go first, then the scene.
    for (int tag : {VTRgnGuiBoard::kRulersDisplayTimer, VTRgnGuiBoard::kChangedCellsTimer,
                    VTRgnGuiBoard::kDataRefreshTimer}) {
        VTAppUtils::cancelPerformSelector(tag);
    }
    engine::Stage::getInstance().end();
}

void FuzzBoardScreen::frames(int count) const {
    engine::Stage& stage = engine::Stage::getInstance();
    for (int i = 0; i < count; ++i) {
        // The clock moves before the draw, so each frame runs at a time one interval later than
        // the last.
        FuzzHost::get().clock().advance(stage.getAnimationInterval());
        stage.drawFrame();
    }
}

}  // namespace fuzzing
