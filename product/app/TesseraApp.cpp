/*
 * Starts the region puzzle's application and puts a fresh board screen on the stage for each
 * loaded puzzle. The factory is installed at launch, ahead of the shared start-up code, and every
 * load then drops the screens above the root before it pushes the new one.
 */
#include "product/app/TesseraApp.h"

#include "engine/stage/Stage.h"
#include "generic/app/RendererEntry.h"
#include "product/gui/VTRgnGuiBoard.h"
#include "product/model/VTRgnPuzzleFactory.h"

namespace {
constexpr int kBackgroundZ = -1;
constexpr int kBackgroundTag = -1;
constexpr int kBoardZ = 0;
constexpr int kBoardTag = 0;
}  // namespace

void TesseraApp::installFactory() {
    setApplicationFactory([] { return std::make_unique<TesseraApp>(); });
}

TesseraApp::TesseraApp() {
    setFamilyColors(kFamilyColor, kFamilyColorMid);
}

bool TesseraApp::applicationDidFinishLaunching() {
    // Must precede the base launch, so that whatever asks for the shared factory from there on
    // gets the region types.
    VTRgnPuzzleFactory::initSharedFactory();
    return GenericApp::applicationDidFinishLaunching();
}

void TesseraApp::loadPuzzle(std::string puzzleId, std::string volumeId, int puzzleIndex,
                            int volumeSize) {
    GenericApp::loadPuzzle(puzzleId, volumeId, puzzleIndex, volumeSize);
    engine::Stage& stage = engine::Stage::getInstance();
    // Without this, each load would stack its board screen on top of the last one.
    stage.popToRootScreen();
    guiBoardScene_.reset(engine::Screen::create());
    guiBoardScene_->addChild(createBackgroundLayer(), kBackgroundZ, kBackgroundTag);
    // If the board view cannot be made, the screen is still pushed and shows the background alone.
    if (VTRgnGuiBoard* board = VTRgnGuiBoard::create()) {
        guiBoardScene_->addChild(board, kBoardZ, kBoardTag);
    }
    stage.pushScreen(guiBoardScene_.get());
}
