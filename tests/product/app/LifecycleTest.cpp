// The application's start, background and foreground, lost context and rotation, and the host
// bridge's commands and change codes, driven through the renderer entry points as a host does.
#include <gtest/gtest.h>

#include "engine/core/NotificationCenter.h"
#include "engine/stage/GlSurface.h"
#include "engine/stage/Stage.h"
#include "generic/app/GenericApp.h"
#include "generic/app/HostBridge.h"
#include "generic/app/RendererEntry.h"
#include "generic/model/Notifications.h"
#include "product/app/RgnHostBridge.h"
#include "product/app/TesseraApp.h"
#include "product/gui/VTRgnGuiBoard.h"
#include "tests/support/model/NotificationJournal.h"
#include "tests/support/puzzle/BitmapReplies.h"
#include "tests/support/puzzle/PuzzleFixture.h"
#include "tests/support/stage/HeadlessContext.h"

using engine::Stage;
using testing_support::PuzzleFixture;
using testing_support::PuzzleSpec;

namespace {

// Taller than wide, so swapping the two gives a real rotation.
constexpr int kWidth = 360;
constexpr int kHeight = 640;

// Two puzzles of one volume; no line of either is complete at the start, so opening one records
// no automatic blank marks.
class LifecycleTest : public ::testing::Test {
protected:
    // The surface and the application factory must be in place before start() calls rendererInit.
    // Without a surface the assertion ends the test here.
    void SetUp() override {
        ASSERT_NE(testing_support::HeadlessContext::surface(), nullptr);
        engine::GlSurface::setShared(testing_support::HeadlessContext::surface());
        TesseraApp::installFactory();
        testing_support::replyWithPlainBitmaps(fixture.host());
        first.serial = "0001";
        second.serial = "0002";
        fixture.putPuzzle(first);
        fixture.putPuzzle(second);
    }
    // The application goes first, while its surface is still set; the shared pointer is cleared
    // afterwards so that it does not carry over into another test.
    void TearDown() override {
        destroyApplication();
        engine::GlSurface::setShared(nullptr);
    }

    // The puzzle has to be named before rendererInit, which loads whatever the host named last.
    // The frames afterwards let the new board report that it is ready, code 5.
    void start(const PuzzleSpec& spec) {
        HostBridge::nativeSetPuzzleParams(spec.puzzleId(), "volume", index(spec), 2);
        rendererInit(kWidth, kHeight);
        frames(3);
    }
    // Any serial but the first puzzle's gives 1, so start() does not suit a third puzzle.
    int index(const PuzzleSpec& spec) const { return spec.serial == first.serial ? 0 : 1; }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The clock moves before drawing, by the same 0.025 s that the application sets as its
            // animation interval.
            fixture.clock().advance(0.025);
            Stage::getInstance().drawFrame();
        }
    }
    // The change codes the host received, in order, since the last call.
    std::vector<int> takeCodes() {
        std::vector<int> codes;
        for (const auto& call : fixture.host().getCalls()) {
            if (call.method == "onNativePuzzleChanged") {
                // The recording host keeps arguments as text, so the code is turned back into a
                // number.
                codes.push_back(std::stoi(call.arguments.at(0)));
            }
        }
        // This drops the record of every host call, not just the change codes.
        fixture.host().clearCalls();
        return codes;
    }
    // The puzzles are made of single cells on a 2 by 2 board, numbered row by row. In the first
    // one, cells 0 and 3 are coloured and 1 and 2 are background, so painting 1 or 2 with 0 is
    // right but does not solve it.
    void paint(int cell, int value) {
        VTRgnModelBoard* board = fixture.board();
        board->startHistoryGroup();
        board->setCellCurrent(cell, value, true, nullptr);
        board->endHistoryGroup();
    }
    static VTRgnGuiBoard* shownBoard() { return RgnHostBridge::matchedBoard(); }

    PuzzleFixture fixture;
    PuzzleSpec first = testing_support::puzzleOfSingleCells({"10", "01"});
    PuzzleSpec second = testing_support::puzzleOfSingleCells({"01", "10"});
};

}  // namespace

TEST_F(LifecycleTest, StartLoadsTheNamedPuzzleAndTheHostHearsLoadedThenReady) {
    start(first);
    ASSERT_NE(VTGenPuzzle::mainPuzzle(), nullptr);
    EXPECT_EQ(VTGenPuzzle::mainPuzzle()->getPuzzleId()->getString(), "RGN00001");
    ASSERT_NE(shownBoard(), nullptr);
    EXPECT_EQ(takeCodes(), (std::vector<int>{0, 5}));
    EXPECT_TRUE(GenericApp::shared()->getIsForeground());
    EXPECT_EQ(Stage::getInstance().getAnimationInterval(), 0.025);
}

TEST_F(LifecycleTest, QueriesAnswerOnlyForThePuzzleTheHostNames) {
    start(first);
    paint(1, 0);
    EXPECT_TRUE(HostBridge::nativeHasUndo());
    // In the background a newly named puzzle is not loaded yet. The host then names the second
    // while the first is still in memory with an undo step, and queries must give neutral answers
    // instead of the first puzzle's state: no undo, -1 errors, time 0.
    GenericApp::shared()->applicationDidEnterBackground();
    HostBridge::nativeSetPuzzleParams(second.puzzleId(), "volume", 1, 2);
    EXPECT_EQ(VTGenPuzzle::mainPuzzle()->getPuzzleId()->getString(), "RGN00001");
    EXPECT_FALSE(HostBridge::nativeHasUndo());
    EXPECT_EQ(HostBridge::nativeGetErrorsCount(), -1);
    EXPECT_EQ(HostBridge::nativeGetPlayTime(), 0);
    EXPECT_EQ(RgnHostBridge::nativeGetRulersState(), 1);
    EXPECT_FALSE(RgnHostBridge::nativeGetPanesFreeze());
}

TEST_F(LifecycleTest, UndoAvailabilityIsReportedOnceAndSolveAndRestartResetIt) {
    start(first);
    takeCodes();
    paint(1, 0);
    paint(2, 0);
    // Two strokes give a single code 1, because the code tells that undo became available and not
    // that the board changed.
    EXPECT_EQ(takeCodes(), (std::vector<int>{1}));
    HostBridge::nativeSolve();
    EXPECT_EQ(takeCodes(), (std::vector<int>{2}));
    // The bridge clears the board and the board clears it again on "restart": two codes.
    HostBridge::nativeRestart();
    EXPECT_EQ(takeCodes(), (std::vector<int>{3, 3}));
    paint(1, 0);
    // Solving and restarting forgot what was last reported, so the next stroke announces undo
    // again.
    EXPECT_EQ(takeCodes(), (std::vector<int>{1}));
}

TEST_F(LifecycleTest, TheAssistantNotificationSendsCodeFourAndCommandsArePosted) {
    start(first);
    takeCodes();
    engine::NotificationCenter::shared().postNotification(NOTIFY_ASSISTANT_DISPLAYED_OR_HIDED);
    EXPECT_EQ(takeCodes(), (std::vector<int>{4}));
    // The journal records names in the order they are posted, so the comparison below checks that
    // each bridge command posts its own notification at once and nothing else from this list.
    testing_support::NotificationJournal journal(
        {NOTIFY_ACTION_CHECK_PUZZLE, NOTIFY_ACTION_FIX_PUZZLE, NOTIFY_ACTION_SHOW_ASSISTANT,
         NOTIFY_ACTIONS_SHOWED, NOTIFY_ACTION_PREFERENCES_CHANGED});
    HostBridge::nativeShowErrors();
    HostBridge::nativeFixErrors();
    HostBridge::nativeShowAssistant(true);
    HostBridge::nativeActionsShowed();
    HostBridge::nativeSettingsChanged();
    EXPECT_EQ(journal.entries(),
              (std::vector<std::string>{NOTIFY_ACTION_CHECK_PUZZLE, NOTIFY_ACTION_FIX_PUZZLE,
                                        NOTIFY_ACTION_SHOW_ASSISTANT, NOTIFY_ACTIONS_SHOWED,
                                        NOTIFY_ACTION_PREFERENCES_CHANGED}));
    EXPECT_FALSE(HostBridge::nativeGetIsAutoFillOn());
    EXPECT_FALSE(HostBridge::nativeGetIsAssistantHintDisplayed());
    EXPECT_EQ(HostBridge::nativeGetNextMoveHintCategory(), -1);
}

TEST_F(LifecycleTest, ASwitchAsksTheOldPuzzleToSaveAndSendsLoaded) {
    start(first);
    paint(1, 0);
    takeCodes();
    HostBridge::nativeSetPuzzleParams(first.puzzleId(), "volume", 0, 2);  // already shown
    // Naming the puzzle already on screen must not reload it, so the host hears nothing.
    EXPECT_TRUE(takeCodes().empty());
    HostBridge::nativeSetPuzzleParams(second.puzzleId(), "volume", 1, 2);
    // In the foreground the switch happens inside the call, without waiting for a frame.
    EXPECT_EQ(VTGenPuzzle::mainPuzzle()->getPuzzleId()->getString(), "RGN00002");
    // The new board's first group end reports that undo is gone, then the switch is reported.
    EXPECT_EQ(takeCodes(), (std::vector<int>{1, 0}));
    // The stroke painted before the switch is in the first puzzle's file, although nothing here
    // asked for a save.
    EXPECT_TRUE(testing_support::readFile(fixture.fileOf(first.puzzleId(), "save.xml"))
                    .find("<region color=\"0\"") != std::string::npos);
    // Loaded is reported during the switch, but ready arrives only once the new board has been
    // drawn for a few frames.
    frames(3);
    EXPECT_EQ(takeCodes(), (std::vector<int>{5}));
}

TEST_F(LifecycleTest, ASwitchInTheBackgroundHappensAtTheNextRendererStart) {
    start(first);
    GenericApp::shared()->applicationDidEnterBackground();
    // Going to the background stores the view's state as well, in gui.xml.
    EXPECT_TRUE(testing_support::readFile(fixture.fileOf(first.puzzleId(), "gui.xml")).size() > 0);
    HostBridge::nativeSetPuzzleParams(second.puzzleId(), "volume", 1, 2);
    EXPECT_EQ(VTGenPuzzle::mainPuzzle()->getPuzzleId()->getString(), "RGN00001");
    takeCodes();
    // The host restarts the renderer first and then brings the application forward. The puzzle
    // named meanwhile is picked up on this path, while the line above shows the old one still in
    // place.
    rendererInit(kWidth, kHeight);
    GenericApp::shared()->applicationWillEnterForeground();
    EXPECT_EQ(VTGenPuzzle::mainPuzzle()->getPuzzleId()->getString(), "RGN00002");
    // The old board answers the reload (5) before the switch is reported (0).
    EXPECT_EQ(takeCodes(), (std::vector<int>{5, 0}));
    frames(3);
    EXPECT_EQ(takeCodes(), (std::vector<int>{5}));
}

TEST_F(LifecycleTest, LostContextReloadsTheViewNotThePuzzle) {
    start(first);
    // The pointer is kept to prove that the same puzzle object survives; loading the file again
    // would make another one.
    VTGenPuzzle* loaded = VTGenPuzzle::mainPuzzle();
    takeCodes();
    // Created after the start, so the counts of 1 belong to the reload and not to the first load.
    testing_support::NotificationJournal journal(
        {NOTIFY_SYSTEM_PUZZLE_RELOADING, NOTIFY_SYSTEM_PUZZLE_LOADED});
    testing_support::HeadlessContext::surface()->destroyContext();
    ASSERT_TRUE(testing_support::HeadlessContext::surface()->recreateContext());
    // A second start on a running application is how the host reports a new context. Reloading and
    // loaded are posted once apiece, and both codes arrive without a frame being drawn.
    rendererInit(kWidth, kHeight);
    EXPECT_EQ(VTGenPuzzle::mainPuzzle(), loaded);
    EXPECT_EQ(journal.count(NOTIFY_SYSTEM_PUZZLE_RELOADING), 1u);
    EXPECT_EQ(journal.count(NOTIFY_SYSTEM_PUZZLE_LOADED), 1u);
    EXPECT_EQ(takeCodes(), (std::vector<int>{5, 0}));
}

TEST_F(LifecycleTest, RotationToTheSameSizeDoesNothing) {
    start(first);
    VTRgnGuiBoard* board = shownBoard();
    // The zoom marks the view: a layout that fitted the board to the window again would change
    // this scale.
    board->zoom(board->getMaxZoom(), engine::Point::zero());
    const float scale = board->getScale();
    rendererRotate(kWidth, kHeight);
    EXPECT_FLOAT_EQ(board->getScale(), scale);
    EXPECT_EQ(Stage::getInstance().getWinSize(), engine::Size(kWidth, kHeight));
    // With the sides swapped the size really differs, and both the stage and the surface must take
    // it over.
    rendererRotate(kHeight, kWidth);
    EXPECT_EQ(Stage::getInstance().getWinSize(), engine::Size(kHeight, kWidth));
    EXPECT_EQ(engine::GlSurface::getShared()->getFrameSize(), engine::Size(kHeight, kWidth));
}

TEST_F(LifecycleTest, BottomInsetKeepsItsLargestValue) {
    start(first);
    HostBridge::nativeSetBottomInset(40);
    HostBridge::nativeSetBottomInset(20);
    // The board and the getter follow the latest inset, 20, while the maximum stays at 40.
    EXPECT_EQ(shownBoard()->getBottomInset(), 20);
    EXPECT_EQ(HostBridge::nativeGetBottomInset(), 20);
    EXPECT_EQ(HostBridge::getMaxBottomInset(), 40);
}

TEST_F(LifecycleTest, ASolvedPuzzleKeepsItsClockStoppedThroughTheBackground) {
    start(first);
    fixture.clock().advance(30);
    paint(0, 1);
    // Cells 0 and 3 are the coloured ones, so this stroke completes the board; the two background
    // cells need no marks.
    paint(3, 1);
    ASSERT_TRUE(HostBridge::nativeIsSolved());
    const long long solvedAt = HostBridge::nativeGetPlayTime();
    GenericApp::shared()->applicationDidEnterBackground();
    fixture.clock().advance(100);
    // Returning to the foreground must not restart a clock that stopped because the puzzle was
    // solved. Neither the 100 seconds away nor the 100 after may count.
    GenericApp::shared()->applicationWillEnterForeground();
    fixture.clock().advance(100);
    EXPECT_EQ(HostBridge::nativeGetPlayTime(), solvedAt);
}

TEST_F(LifecycleTest, ColourChoiceTakesOnlyPaletteColours) {
    // The palette of this board is 1, 2 and 3, with 0 as background.
    PuzzleSpec colours = testing_support::puzzleOfSingleCells({"12", "30"});
    colours.serial = "0003";
    fixture.putPuzzle(colours);
    HostBridge::nativeSetPuzzleParams(colours.puzzleId(), "volume", 0, 1);
    rendererInit(kWidth, kHeight);
    frames(3);
    RgnHostBridge::nativeSetSelectedColor(3);
    EXPECT_EQ(RgnHostBridge::nativeGetSelectedColor(), 3);
    // Neither 0, the background, nor 4, which the board does not use, may replace the colour 3
    // chosen before.
    RgnHostBridge::nativeSetSelectedColor(0);
    RgnHostBridge::nativeSetSelectedColor(4);
    EXPECT_EQ(RgnHostBridge::nativeGetSelectedColor(), 3);
}
