/*
 * Plays a tiny puzzle through VTGenPuzzle and checks what is loaded, timed and saved. A test puts
 * a puzzle file and perhaps a save file in place, loads them through the fixture, changes the
 * board, moves a hand-driven clock and closes, which writes save.xml. Loading again shows what
 * survived. The main puzzle is shared static state, and closing does not unload it, so a test can
 * go on editing and close once more.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/AtomicFileWriter.h"
#include "engine/core/NotificationCenter.h"
#include "generic/model/Notifications.h"
#include "tests/support/LogCapture.h"
#include "tests/support/model/NotificationJournal.h"
#include "tests/support/puzzle/PuzzleFixture.h"

using engine::LogPriority;
using testing_support::LogCapture;
using testing_support::NotificationJournal;
using testing_support::PuzzleFixture;
using testing_support::PuzzleSpec;
using testing_support::readFile;
using testing_support::replacedOnce;
using testing_support::writeFile;

namespace {

// A 2 x 2 board: region 1 (colour 1) over the top row, region 2 (background) over the bottom.
PuzzleSpec twoByTwo() {
    PuzzleSpec spec;
    // A region is given as its number, its colour and its cells as x, y pairs. Cells are indexed
    // row by row, so 0 and 1 are the top region and 2 and 3 the bottom one.
    spec.regions = {{1, 1, {{0, 0}, {1, 0}}}, {2, 0, {{0, 1}, {1, 1}}}};
    return spec;
}

// The first argument fills the code element that ties a save to its puzzle, the second the data
// element. The total is fixed at 30, so a play time of 0 after loading shows that the save was
// dropped.
std::string saveWith(const std::string& codeAttributes, const std::string& rest = "") {
    return "<ssavn:save><header><time firstSave=\"2026-01-01T00:00:00Z\" "
           "lastSave=\"2026-01-02T00:00:00Z\" total=\"30\"/><flags solved=\"false\"/><code " +
           codeAttributes + "/></header><data>" + rest + "</data></ssavn:save>";
}

class VTGenPuzzleTest : public ::testing::Test {
protected:
    // The puzzle file is stored before a test body runs, but no save file is, so a plain load() is
    // a first play.
    VTGenPuzzleTest() { fixture.putPuzzle(spec); }

    std::string savePath() const { return fixture.fileOf(spec.puzzleId(), "save.xml"); }
    VTGenPuzzle* load() { return fixture.load(spec); }
    // Setting cell 0 colours its whole region. Value 1 completes the puzzle, since the bottom
    // region is background and may stay unpainted; value 0 is a wrong colour there. The group
    // makes the change one history entry.
    void paintTop(int value) {
        fixture.board()->startHistoryGroup();
        fixture.board()->setCellCurrent(0, value, true, nullptr);
        fixture.board()->endHistoryGroup();
    }

    PuzzleFixture fixture;
    PuzzleSpec spec = twoByTwo();
};

}  // namespace

TEST_F(VTGenPuzzleTest, FirstPlayStartsWithAnEmptySaveAndTheIdentifier) {
    VTGenPuzzle* puzzle = load();
    EXPECT_TRUE(puzzle->getIsLoaded());
    EXPECT_EQ(puzzle->getPuzzleId()->getString(), "RGN00001");
    EXPECT_EQ(puzzle->getPlayTime(), 0);
    // An empty document has no root element, which is how a missing save shows here.
    EXPECT_FALSE(puzzle->getPuzzleSave().document_element());
    EXPECT_EQ(puzzle->getHeader()->getName()->getString(), "Test");
    EXPECT_EQ(VTGenPuzzle::mainPuzzle(), puzzle);
    VTGenPuzzle::unloadMainPuzzle();
    EXPECT_EQ(VTGenPuzzle::mainPuzzle(), nullptr);
}

TEST_F(VTGenPuzzleTest, ClosingWritesTheSaveFile) {
    load();
    fixture.clock().advance(12);
    paintTop(1);
    fixture.close();
    // The clock starts at 08:00:00, so 12 seconds of play give 08:00:12 and a total of 12.
    // firstSave is the moment of this first close, not of the load. A solved board is stored as
    // the flag alone, with no region colours under data.
    EXPECT_EQ(readFile(savePath()),
              "<?xml version=\"1.0\"?>\n"
              "<ssavn:save xmlns:ssavn=\"http://www.vantorgames.com/xsd/puzzle/save\">\n"
              "\t<header>\n"
              "\t\t<time firstSave=\"2027-01-15T08:00:12Z\" lastSave=\"2027-01-15T08:00:12Z\" "
              "total=\"12\" />\n"
              "\t\t<flags solved=\"true\" />\n"
              "\t\t<code familyRef=\"RGN\" variantRef=\"0\" memberRef=\"\" serial=\"0001\" />\n"
              "\t</header>\n"
              "\t<data />\n"
              "</ssavn:save>\n");
}

TEST_F(VTGenPuzzleTest, ProgressRoundTripsThroughTheSaveFile) {
    load();
    fixture.clock().advance(7);
    // Colour 1 on the background region is a mistake. It is set through cell 2 and read back
    // through cell 3 after the reload, because a region is painted as a whole. The two wrong cells
    // count as one error.
    fixture.board()->setCellCurrent(2, 1, true, nullptr);
    fixture.close();
    VTGenPuzzle* again = load();
    EXPECT_EQ(fixture.board()->getCellCurrent(3), 1);
    EXPECT_EQ(again->getPlayTime(), 7);
    EXPECT_EQ(fixture.board()->getErrorsInPuzzle(), 1);
    EXPECT_TRUE(fixture.board()->hasUndo());
    // Both documents went once converted.
    EXPECT_FALSE(again->getPuzzleCaf().document_element());
    EXPECT_FALSE(again->getPuzzleSave().document_element());
}

TEST_F(VTGenPuzzleTest, MismatchedOrSerialLessSaveIsIgnored) {
    // The puzzle's serial is 0001. One save names another serial and one names none; both must be
    // dropped whole, so neither the 30 seconds nor the colour of region 2 arrives, and cell 2
    // keeps -1, the value of an unpainted cell.
    for (const std::string& code :
         {std::string("serial=\"9999\""), std::string("familyRef=\"RGN\"")}) {
        writeFile(
            savePath(),
            saveWith(code, "<regions><region color=\"1\" id=\"2\">0 1 1 1</region></regions>"));
        LogCapture log;
        VTGenPuzzle* puzzle = load();
        EXPECT_TRUE(log.has(LogPriority::Warn, "Save + Caf mismatch. Removing saved data")) << code;
        EXPECT_EQ(puzzle->getPlayTime(), 0);
        EXPECT_EQ(fixture.board()->getCellCurrent(2), -1);
    }
}

TEST_F(VTGenPuzzleTest, PuzzleFileWithoutSerialNumberMatchesNoSave) {
    std::string text = testing_support::makePuzzleXml(spec);
    // 33 is the length of the removed element: 14 characters for the opening tag, 4 for the digits
    // and 15 for the closing tag.
    text.replace(text.find("<serialNumber>0001</serialNumber>"), 33, "");
    fixture.putPuzzleText(spec.puzzleId(), text);
    // The save's serial is empty too, yet two absent serials do not count as a match.
    writeFile(savePath(), saveWith("serial=\"\""));
    LogCapture log;
    VTGenPuzzle* puzzle = load();
    EXPECT_TRUE(log.has(LogPriority::Warn, "Save + Caf mismatch. Removing saved data"));
    EXPECT_EQ(puzzle->getPuzzleId()->getString(), "");
}

TEST_F(VTGenPuzzleTest, LongIdentityPartGivesAnEmptyIdentifier) {
    // The identifier is built from RGN, 0 and the serial. A serial of 101 characters makes the
    // whole identifier empty instead of being cut short.
    spec.serial = std::string(101, '7');
    fixture.putPuzzleText("RGN0" + spec.serial, testing_support::makePuzzleXml(spec));
    VTGenPuzzle* puzzle = fixture.load("RGN0" + spec.serial);
    EXPECT_EQ(puzzle->getPuzzleId()->getString(), "");
}

// A file that is not whole is not played in part: no board, and nothing written.
TEST_F(VTGenPuzzleTest, BrokenFilesAreLoggedAndLeaveTheSaveAlone) {
    struct Case {
        // Empty means that no puzzle file exists at all.
        std::optional<std::string> caf;
        LogPriority priority;
        const char* message;
    };
    const std::string whole = testing_support::makePuzzleXml(spec);
    PuzzleSpec empty = spec;
    empty.width = empty.height = 0;
    PuzzleSpec nul = spec;
    nul.serial = "00&#0;01";
    // The fourth row cuts region 2 from "0 1 1 1" to "0 1 1", leaving its second cell with an x
    // but no y. The last two rows are well-formed text whose values are refused: a board of size 0
    // and a serial with a NUL written as a character reference.
    const Case cases[] = {
        {std::nullopt, LogPriority::Error, "File not found "},
        {"<puzzle><header>", LogPriority::Error, "VTGenPuzzle::injectParams -> CAF file "},
        {"<puzzle/>", LogPriority::Warn,
         "Puzzle CAF XML parse failed: generic/format/VTGenFormatPuzzle::fromXML: header empty"},
        {replacedOnce(whole, "id=\"2\">0 1 1 1<", "id=\"2\">0 1 1<"), LogPriority::Warn,
         "coordinates empty"},
        {testing_support::makePuzzleXml(empty), LogPriority::Error, "are not positive"},
        {testing_support::makePuzzleXml(nul), LogPriority::Error, "holds a NUL character"},
    };
    for (const Case& c : cases) {
        // The fixture's constructor or the previous case left a puzzle file behind. Without this
        // removal the missing-file case would find it and load normally.
        std::remove(fixture.fileOf(spec.puzzleId(), "caf.xml").c_str());
        if (c.caf) {
            fixture.putPuzzleText(spec.puzzleId(), *c.caf);
        }
        // This save would match the puzzle, so it is the refused puzzle file, and not a mismatch,
        // that keeps the board empty.
        const std::string stored = saveWith("serial=\"0001\"");
        writeFile(savePath(), stored);
        LogCapture log;
        VTGenPuzzle* puzzle = load();
        EXPECT_TRUE(log.contains(c.message)) << c.message;
        EXPECT_FALSE(puzzle->getIsLoaded()) << c.message;
        EXPECT_EQ(fixture.board()->getCellsCount(), 0);
        EXPECT_FALSE(fixture.board()->getIsSolved());
        // Closing normally writes the save. After a failed load it must write nothing, or the
        // player's stored progress would be replaced by an empty board.
        fixture.close();
        EXPECT_EQ(readFile(savePath()), stored) << c.message;
    }
}

TEST_F(VTGenPuzzleTest, DamagedSaveKeepsTheTotalItRead) {
    // The serial matches but the flags element is missing. The time is read before that failure is
    // met, so its total of 55 stays.
    writeFile(
        savePath(),
        "<ssavn:save><header><time total=\"55\"/><code serial=\"0001\"/></header></ssavn:save>");
    LogCapture log;
    VTGenPuzzle* puzzle = load();
    EXPECT_TRUE(log.has(LogPriority::Warn,
                        "Puzzle Save XML parse failed: generic/format/VTGenFormatSave::fromXML: "
                        "flags empty"));
    EXPECT_EQ(puzzle->getPlayTime(), 55);
}

TEST_F(VTGenPuzzleTest, ClockPausesAndResumes) {
    VTGenPuzzle* puzzle = load();
    NotificationJournal journal({NOTIFY_PAUSE_CHANGED});
    fixture.clock().advance(10);
    puzzle->setPlayTimePaused(true);
    // Pausing an already paused clock changes nothing and posts no second notification.
    puzzle->setPlayTimePaused(true);
    EXPECT_EQ(journal.entries().size(), 1u);
    fixture.clock().advance(100);
    EXPECT_EQ(puzzle->getPlayTime(), 10);
    puzzle->setPlayTimePaused(false);
    fixture.clock().advance(5);
    // 10 seconds before the pause and 5 after it make 15; the 100 in between are not counted.
    EXPECT_EQ(puzzle->getPlayTime(), 15);
    EXPECT_EQ(journal.entries().size(), 2u);
}

TEST_F(VTGenPuzzleTest, RestartClearsTheTimeAndTheNextSaveSaysEmpty) {
    VTGenPuzzle* puzzle = load();
    fixture.clock().advance(20);
    fixture.board()->setCellCurrent(2, 0, true, nullptr);
    fixture.board()->clear();
    EXPECT_EQ(puzzle->getPlayTime(), 0);
    fixture.clock().advance(3);
    EXPECT_EQ(puzzle->getPlayTime(), 3);
    fixture.close();
    const std::string saved = readFile(savePath());
    // The clock ran on to 3 after the restart, but a cleared board is saved with total 0 and an
    // empty element in place of regions.
    EXPECT_NE(saved.find("total=\"0\""), std::string::npos);
    EXPECT_NE(saved.find("<data>\n\t\t<empty />\n\t</data>"), std::string::npos);
}

TEST_F(VTGenPuzzleTest, ShownSolutionStopsTheClockAtZeroUntilTheNextChange) {
    VTGenPuzzle* puzzle = load();
    fixture.clock().advance(20);
    // Showing the solution sets the time to 0 as well as pausing it, unlike completing the board
    // by hand, which keeps the time reached.
    fixture.board()->solve();
    fixture.clock().advance(20);
    EXPECT_EQ(puzzle->getPlayTime(), 0);
    EXPECT_TRUE(puzzle->getPlayTimePaused());
}

TEST_F(VTGenPuzzleTest, CompletingThePuzzleKeepsTheTimeReached) {
    VTGenPuzzle* puzzle = load();
    fixture.clock().advance(42);
    paintTop(1);
    // These seconds fall after the completing stroke at 42, so they must not be added.
    fixture.clock().advance(100);
    EXPECT_EQ(puzzle->getPlayTime(), 42);
    EXPECT_TRUE(puzzle->getPlayTimePaused());
    // A later change on the still solved board leaves the completed time.
    fixture.board()->setCellCurrent(2, 0, false, nullptr);
    fixture.clock().advance(100);
    EXPECT_EQ(puzzle->getPlayTime(), 42);
}

TEST_F(VTGenPuzzleTest, SolvedProgressOpensWithTheClockStopped) {
    load();
    fixture.clock().advance(42);
    paintTop(1);
    fixture.close();
    // The file carries the solved flag and the total, and from these the puzzle opens solved and
    // paused at 42.
    VTGenPuzzle* again = load();
    EXPECT_TRUE(again->getIsSolved());
    EXPECT_TRUE(again->getPlayTimePaused());
    fixture.clock().advance(60);
    EXPECT_EQ(again->getPlayTime(), 42);
}

TEST_F(VTGenPuzzleTest, FailedSaveWriteKeepsThePreviousFile) {
    load();
    fixture.board()->setCellCurrent(2, 0, true, nullptr);
    fixture.close();
    const std::string previous = readFile(savePath());
    // The board must differ from the first save; otherwise an unchanged file would not show that
    // the second write was abandoned.
    fixture.board()->setCellCurrent(0, 1, true, nullptr);
    engine::AtomicFileWriter::injectFault(engine::AtomicFileWriter::Fault{"save.xml", 40});
    LogCapture log;
    fixture.close();
    // The fault is static state, so it has to be cleared here or it would stay armed for later
    // tests.
    engine::AtomicFileWriter::injectFault(std::nullopt);
    EXPECT_EQ(readFile(savePath()), previous);
    EXPECT_TRUE(log.contains("cannot write " + savePath()));
}

TEST_F(VTGenPuzzleTest, PlayedPuzzleReturnsTheLiveObjectsItMade) {
    // Taken after the fixture is built, so the fixture's own objects are in both counts.
    const long before = engine::RefObject::getLiveObjectCount();
    {
        engine::AutoreleasePool pool;
        load();
        paintTop(0);
        fixture.board()->undo(false);
        fixture.close();
        // The static main puzzle must go before the pool ends; still loaded, it would keep its
        // objects alive and raise the count.
        VTGenPuzzle::unloadMainPuzzle();
    }
    EXPECT_EQ(engine::RefObject::getLiveObjectCount(), before);
}
