/*
 * Exercises the board view as a whole: its opening zoom, zoom limits, panning, rotation, the view
 * state file and the overlay shown for a solved puzzle. Each test stores and loads a puzzle
 * through the fixture, puts a minimal board on a headless stage and draws two frames before it
 * looks at anything. The model board, the view and the file are then checked against each other,
 * often by closing the puzzle, ending the stage and showing it again. The stage is one shared
 * instance, so it has to be ended before the same puzzle is shown anew.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/NotificationCenter.h"
#include "engine/scene/Menu.h"
#include "engine/scene/SolidColorLayer.h"
#include "engine/scene/TextLabel.h"
#include "engine/stage/Stage.h"
#include "generic/gui/VTGenGuiBoard.h"
#include "generic/gui/VTGenGuiCongratulations.h"
#include "generic/model/Notifications.h"
#include "generic/puzzle/BitmapDC.h"
#include "tests/support/LogCapture.h"
#include "tests/support/model/NotificationJournal.h"
#include "tests/support/puzzle/BitmapReplies.h"
#include "tests/support/puzzle/PuzzleFixture.h"
#include "tests/support/stage/HeadlessContext.h"

using engine::Point;
using engine::Rect;
using engine::Size;
using engine::Stage;
using testing_support::PuzzleFixture;
using testing_support::PuzzleSpec;
using testing_support::readFile;
using testing_support::writeFile;

namespace {

// The smallest concrete board: square cells of 32 points and a plain cursor.
class TestBoard : public VTGenGuiBoard {
public:
    static TestBoard* create() { return engine::createObject<TestBoard>(); }
    // The base class has to initialise first, and its failure is passed on. The cursor is both
    // added as a child, so that it lives in the board's coordinates, and registered through
    // setCursor, which is how getCursor and the selected cell reach it.
    bool init() override {
        if (!VTGenGuiBoard::init()) {
            return false;
        }
        VTGenGuiCursor* cursor = VTGenGuiCursor::create();
        addChild(cursor);
        setCursor(cursor);
        return true;
    }
    // The expected zooms and positions below rest on this size: the default puzzle of 4 x 3 cells
    // measures 128 x 96 points at scale 1.
    int getCellSize() const override { return 32; }
    // The gesture handlers accept everything and do nothing, so the view changes only through the
    // calls a test makes itself.
    bool handleBeginGesture(const Point&) override { return true; }
    bool handleDragGesture(const Point&) override { return true; }
    bool handlePressGesture(const Point&) override { return true; }
    bool handleTapGesture(const Point&) override { return true; }
    bool handleEndGesture(const Point&) override { return true; }
};

class VTGenGuiBoardTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(testing_support::HeadlessContext::surface(), nullptr); }
    // The stage outlives each test, so it is ended first, while it still has its surface, and only
    // then loses the surface. The next test starts from show() again.
    void TearDown() override {
        stage().end();
        stage().setSurface(nullptr);
    }

    static Stage& stage() { return Stage::getInstance(); }

    // Loads the puzzle and shows it on a window of the size: the first frame switches to the
    // screen, the second lays the board out.
    TestBoard* show(const PuzzleSpec& spec, Size window = Size(360, 640)) {
        // The puzzle must be stored before it can be loaded, and loaded before the board is
        // created. The members index and volumeSize are read here, so a test that needs other
        // values sets them before calling show().
        fixture.putPuzzle(spec);
        fixture.load(spec.puzzleId(), "volume", index, volumeSize);
        auto* surface = testing_support::HeadlessContext::surface();
        surface->setFrameSize(window);
        stage().setSurface(surface);
        // The design size equals the frame size, so one point is one pixel and the window sizes
        // can be used directly in the expected numbers.
        stage().setDesignResolutionSize(window, engine::ResolutionPolicy::ExactFit);
        engine::Screen* screen = engine::Screen::create();
        // Order -1 puts this layer ahead of the board among the screen's children. overlay()
        // depends on that, since it looks under the first child.
        screen->addChild(engine::SolidColorLayer::create(engine::Color3B(200, 200, 200), 255), -1);
        board = TestBoard::create();
        screen->addChild(board);
        stage().runWithScreen(screen);
        frame();
        frame();
        return board;
    }
    void frame() { stage().drawFrame(); }
    // Reads the file of the member spec, so it does not follow a different puzzle that a test
    // passes to show().
    std::string viewState() const {
        return readFile(fixture.fileOf(spec.puzzleId(), VTGenGuiBoard::kViewStateFileName));
    }
    // The overlay hangs under the colour layer and not under the board, so zooming or panning the
    // board leaves it in place. The result is null while no overlay is shown.
    engine::SceneNode* overlay() const {
        return board->getParent()->getChildren().front()->getChildByTag(
            VTGenGuiBoard::kCongratulationsTag);
    }

    PuzzleFixture fixture;
    // Four columns by three rows, listed from the top. Counting cells along the rows from 0, the
    // filled ones are 0, 5, 6 and 11, for example 1 * 4 + 2 = 6; tests that solve the puzzle set
    // exactly these.
    PuzzleSpec spec = testing_support::puzzleOfSingleCells({"1000", "0110", "0001"});
    TestBoard* board = nullptr;
    int index = 1;
    int volumeSize = 3;
};

}  // namespace

TEST_F(VTGenGuiBoardTest, OpensAtTheFitAndPostsThatItIsLoaded) {
    // Has to exist before show(), because the notification is posted while the board is being
    // loaded. Exactly one entry is expected, so a second layout must not post it again.
    testing_support::NotificationJournal journal({NOTIFY_SYSTEM_PUZZLE_LOADED});
    show(spec);
    EXPECT_EQ(journal.entries().size(), 1u);
    EXPECT_TRUE(board->isVisible());
    EXPECT_TRUE(board->isTouchEnabled());
    // 4 x 3 cells of 32: the fit is the narrower of (360 - 40) / 128 and (640 - 40) / 96.
    EXPECT_FLOAT_EQ(board->getScale(), 320.0f / 128);
    EXPECT_FLOAT_EQ(board->getInitialZoom(), 320.0f / 128);
    EXPECT_NE(viewState().find("<gui>"), std::string::npos);  // a new puzzle writes its state
}

TEST_F(VTGenGuiBoardTest, MinimumZoomIsTheFitOrTheSmallestCell) {
    show(spec);
    // Zoom factor 360 / 320; the smallest cell of 17 points is smaller than the fit.
    EXPECT_FLOAT_EQ(board->getMinZoom(), 360.0f / 320 * 17 / 32);
    // zoom() returns the scale it really applied, so requests beyond either limit come back as the
    // limit. Here the minimum is 1.125 * 17 / 32, about 0.6, well below the fit of 2.5.
    EXPECT_FLOAT_EQ(board->zoom(0.01f, Point::zero()), board->getMinZoom());
    EXPECT_FLOAT_EQ(board->zoom(100, Point::zero()), board->getMaxZoom());

    // A board so large that its fit is below the smallest cell: the minimum is the fit.
    PuzzleSpec large =
        testing_support::puzzleOfSingleCells(std::vector<std::string>(40, std::string(40, '1')));
    // Another serial, so that this puzzle does not share its identity with the one shown above.
    large.serial = "0002";
    show(large);
    // 40 cells of 32 make 1280 points, so the fit is 320 / 1280 = 0.25. That is below the
    // smallest-cell limit of about 0.6, which would otherwise keep the whole board from ever being
    // visible at once.
    EXPECT_FLOAT_EQ(board->getMinZoom(), board->getInitialZoom());
    EXPECT_FLOAT_EQ(board->zoom(0.01f, Point::zero()), board->getInitialZoom());
}

TEST_F(VTGenGuiBoardTest, ZoomKeepsTheGivenPointInPlace) {
    // A board of 1280 points is larger than the window in both directions. With a small board,
    // centring would move the position after the zoom and the chosen point could not stay in
    // place.
    PuzzleSpec large =
        testing_support::puzzleOfSingleCells(std::vector<std::string>(40, std::string(40, '1')));
    show(large);
    board->zoom(1, Point::zero());
    board->setPosition(-200, -200);
    const Point local(300, 300);
    const Point before = board->convertToWorldSpace(local);
    EXPECT_FLOAT_EQ(board->zoom(1.2f, local), 1.2f);
    const Point after = board->convertToWorldSpace(local);
    EXPECT_NEAR(after.x, before.x, 1e-3);
    EXPECT_NEAR(after.y, before.y, 1e-3);
}

TEST_F(VTGenGuiBoardTest, PanKeepsANarrowBoardAtTheSmallerCentringMargin) {
    show(spec);
    board->zoom(1, Point::zero());
    // The requested shift would take the board out of the window both ways. Halving the spare room
    // gives 232 / 2 = 116 and 544 / 2 = 272; the smaller one is used for both axes.
    board->pan(Point(-500, 900), nullptr);
    // Spare room 232 across and 544 up: the margin is the smaller centring margin, 116, which
    // centres the board across and keeps its top edge 116 below the window's.
    EXPECT_FLOAT_EQ(board->getPositionX(), 116);
    EXPECT_FLOAT_EQ(board->getPositionY(), 640 - 96 - 116);
}

TEST_F(VTGenGuiBoardTest, RotationKeepsABoardAtItsFit) {
    show(spec);
    // True at the fit of 2.5, although getMinZoom() is about 0.6 for this puzzle: being at the
    // lower bound is about the fit, and it is what makes the board follow the new window size.
    ASSERT_TRUE(board->getIsAtLowerZoomBound());
    stage().setDesignResolutionSize(Size(640, 360), engine::ResolutionPolicy::ExactFit);
    // Changing the design size alone is not relied on to lay the board out again; the board is
    // told explicitly.
    board->rotateBoardToOrientation();
    EXPECT_FLOAT_EQ(board->getScale(), board->getInitialZoomForWinSize(Size(640, 360)));
}

TEST_F(VTGenGuiBoardTest, ViewStateRoundTripsAndBadValuesTakeTheDefaults) {
    show(spec);
    fixture.board()->setCellCurrent(1, 0, true, nullptr);  // a cleared board keeps no view
    board->zoom(1.8f, Point::zero());
    // Only the cursor's position is moved. The saved row and column are those of the cell under
    // it, so the cell centre keeps the result clear of cell borders.
    board->getCursor()->setPosition(
        board->getCellCenterByPosition(VTGenModelPosition::create(2, 3)));
    // Closing the puzzle writes the view state, so the file is read only afterwards.
    fixture.close();
    const std::string saved = viewState();
    // The scale is a float written with the digits of a double, and the float nearest to 1.8 is
    // 1.7999999523162842. Reading it back gives the same float again.
    EXPECT_NE(saved.find("<Scale value=\"1.7999999523162842\" />"), std::string::npos) << saved;
    EXPECT_NE(saved.find("<Cursor row=\"2\" col=\"3\" />"), std::string::npos) << saved;

    stage().end();
    show(spec);
    EXPECT_FLOAT_EQ(board->getScale(), 1.8f);
    VTGenModelPosition* selected = fixture.board()->getSelectedCell();
    EXPECT_EQ(selected->getRow(), 2);
    EXPECT_EQ(selected->getCol(), 3);

    // Such text converts to real NaN and infinity values, which would spoil every later transform,
    // so non-finite numbers have to be treated like absent ones. The file is replaced while the
    // board is still on the stage, so ending the stage must not write the old view over it.
    writeFile(fixture.fileOf(spec.puzzleId(), "gui.xml"),
              "<gui><Scale value=\"nan\"/><Position x=\"inf\" y=\"-nan\"/></gui>");
    stage().end();
    show(spec);
    EXPECT_FLOAT_EQ(board->getScale(), board->getInitialZoom());
    EXPECT_TRUE(std::isfinite(board->getPositionX()));
    // Without "Cursor"/"col" the cursor goes to colsCount / 2 - 1; a reset uses (colsCount - 1)
    // / 2.
    EXPECT_EQ(fixture.board()->getSelectedCell()->getCol(), 1);
    EXPECT_EQ(fixture.board()->getSelectedCell()->getRow(), 1);
}

TEST_F(VTGenGuiBoardTest, UnreadableViewStateIsKeptAsideBeforeAFreshOneIsWritten) {
    const std::string path = fixture.fileOf(spec.puzzleId(), VTGenGuiBoard::kViewStateFileName);
    // The text stops inside an attribute value, so it cannot be parsed as XML.
    writeFile(path, "<gui><Scale value=");
    testing_support::LogCapture log;
    show(spec);
    EXPECT_TRUE(log.has(engine::LogPriority::Error,
                        path + " cannot be read; it is kept as " + path + ".unreadable"));
    // The old bytes are preserved unchanged beside the fresh file, so a damaged view state is
    // never simply overwritten.
    EXPECT_EQ(readFile(path + ".unreadable"), "<gui><Scale value=");
    EXPECT_FLOAT_EQ(board->getScale(), board->getInitialZoom());
    EXPECT_NE(viewState().find("<gui>"), std::string::npos);
}

TEST_F(VTGenGuiBoardTest, RestartResetsTheViewAndRewritesTheFile) {
    show(spec);
    board->zoom(2.2f, Point::zero());
    fixture.board()->setCellCurrent(0, 1, true, nullptr);
    // Clearing the model board resets the view at once: the scale and the selected cell are
    // checked without drawing another frame. The row is (3 - 1) / 2 = 1.
    fixture.board()->clear();
    EXPECT_FLOAT_EQ(board->getScale(), board->getInitialZoom());
    EXPECT_EQ(fixture.board()->getSelectedCell()->getCol(), 1);  // (4 - 1) / 2
    const std::string reset = viewState();
    EXPECT_NE(reset.find("<Cursor row=\"1\" col=\"1\" />"), std::string::npos);
    // Closing while the board is cleared leaves the file as the reset wrote it.
    board->zoom(2.5f, Point::zero());
    fixture.close();
    EXPECT_EQ(viewState(), reset);
}

TEST_F(VTGenGuiBoardTest, SolvedPuzzleOpensAtTheMinimumZoomWithTheOverlay) {
    // The overlay needs bitmaps from the host, so the replies are set up before anything can solve
    // the puzzle.
    testing_support::replyWithPlainBitmaps(fixture.host());
    show(spec);
    for (int cell : {0, 5, 6, 11}) {
        fixture.board()->setCellCurrent(cell, 1, false, nullptr);
    }
    ASSERT_TRUE(fixture.board()->getIsSolved());
    // Closing stores the solved state and ending the stage removes the old board, so the next
    // show() meets a puzzle that is already solved when it opens.
    fixture.close();
    stage().end();
    show(spec);
    // At the minimum of about 0.6 the board is 128 * 0.6, roughly 77 points wide, which fits into
    // the square of 131 checked below. The square is centred in the window: 114.5 + 65.5 = 180 and
    // 254.5 + 65.5 = 320.
    EXPECT_FLOAT_EQ(board->getScale(), board->getMinZoom());
    ASSERT_NE(overlay(), nullptr);
    // The solved board fits the overlay's square: bounds (114.5, 254.5, 131, 131) at u = 1.
    const Rect bounds = board->getBoardCongratulationsBoundsForWinSize(Size(360, 640));
    EXPECT_EQ(bounds, Rect(114.5f, 254.5f, 131, 131));
    // A window too small for the overlay still gives a positive square.
    EXPECT_FLOAT_EQ(board->getBoardCongratulationsBoundsForWinSize(Size(320, 360)).size.width, 80);
    board->clearCongratulations();
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_TRUE(board->isTouchEnabled());
}

TEST_F(VTGenGuiBoardTest, OverlayShowsThePlayTimeAndTheNavigation) {
    testing_support::replyWithPlainBitmaps(fixture.host());
    fixture.host().localizedStrings["AllCongratulationsTimerMessage"] = "%d|%d|%d";
    show(spec);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, which the host's format receives in that
    // order. The clock moves before the last cell is set, so the time counts as play time.
    fixture.clock().advance(3725);
    for (int cell : {0, 5, 6, 11}) {
        fixture.board()->setCellCurrent(cell, 1, false, nullptr);
    }
    board->showCongratulations(VTGenPuzzle::mainPuzzle());
    ASSERT_NE(overlay(), nullptr);
    auto* time =
        engine::as<engine::TextLabel>(overlay()->getChildByTag(VTGenGuiBoard::kPlayTimeLabelTag));
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->getString(), "1|2|5");
    EXPECT_TRUE(time->isVisible());
    engine::SceneNode* menu = nullptr;
    for (engine::SceneNode* child : overlay()->getChildren()) {
        menu = engine::as<engine::Menu>(child) ? child : menu;
    }
    ASSERT_NE(menu, nullptr);
    // Index 1 in a volume of 3 has a neighbour on both sides, so both navigation items are
    // present. The full-window item comes last.
    EXPECT_EQ(menu->getChildrenCount(), 3u);  // previous, next, the full-window item
    EXPECT_EQ(menu->getChildren().back()->getTag(), VTGenGuiBoard::kFullWindowItemTag);

    // Drops the calls recorded while loading and building the overlay, so that the list below
    // holds only those made by the three clicks.
    fixture.host().clearCalls();
    board->onNextPuzzleClicked();
    board->onPrevPuzzleClicked();
    board->onSolvedPuzzleClicked();
    EXPECT_EQ(fixture.host().getCallNames(),
              (std::vector<std::string>{"onNativePlayNextPuzzle", "onNativePlayPrevPuzzle",
                                        "onNativeExitPuzzle"}));
}

TEST_F(VTGenGuiBoardTest, NavigationStopsAtTheEndsOfTheVolumeAndWeeklyBonusHasNone) {
    testing_support::replyWithPlainBitmaps(fixture.host());
    index = 0;
    // A volume of one puzzle is at its first and last place at once, so neither click may reach
    // the host.
    volumeSize = 1;
    show(spec);
    fixture.host().clearCalls();
    board->onNextPuzzleClicked();
    board->onPrevPuzzleClicked();
    EXPECT_TRUE(fixture.host().getCalls().empty());

    // Index 0 of 3 would normally allow a next puzzle, so it is the volume's name that removes the
    // navigation and leaves one item. The same board stays on the stage; only the loaded puzzle
    // changes.
    fixture.load(spec.puzzleId(), "2026-07WeeklyBonus", 0, 3);
    board->showCongratulations(VTGenPuzzle::mainPuzzle());
    engine::SceneNode* menu = overlay()->getChildren().back();
    EXPECT_EQ(menu->getChildrenCount(), 1u);
}

TEST_F(VTGenGuiBoardTest, HostFormatThatDoesNotFitFallsBack) {
    // The format is handed integers. With printf rules, "%s" would take one of them for a string
    // pointer and "%n" would write to memory, so a text whose conversions do not match must not be
    // used at all. The fallback pads minutes and seconds to two digits.
    fixture.host().localizedStrings["AllCongratulationsTimerMessage"] = "%s took %n";
    show(spec);
    EXPECT_EQ(VTGenGuiCongratulations::playTimeText(3725), "1:02:05");
}

TEST_F(VTGenGuiBoardTest, ShowingTheOverlayForAnotherPuzzleChangesNothing) {
    testing_support::replyWithPlainBitmaps(fixture.host());
    show(spec);
    // Not the main puzzle, so the request is ignored. This reference belongs to the test and is
    // given back at the end.
    auto* other = engine::newObject<VTGenPuzzle>();
    board->showCongratulations(other);
    EXPECT_EQ(overlay(), nullptr);
    other->release();
}
