/*
 * Checks the list of moves behind undo and redo, and the queue.xml file that keeps it between
 * sessions. A test may first write that file, then loadHistory opens the puzzle and the history
 * reads it; closing the fixture writes it back if the history is dirty. The position counts the
 * entries that are done: add and undo move it, and what lies after it can be redone. File contents
 * are compared as exact text, so attribute order and layout are part of what is checked.
 */
#include <gtest/gtest.h>

#include "engine/base/IntegerObject.h"
#include "engine/core/AtomicFileWriter.h"
#include "generic/model/Notifications.h"
#include "generic/model/VTGenModelCellHistoryNode.h"
#include "generic/model/VTGenModelHistory.h"
#include "tests/support/LogCapture.h"
#include "tests/support/model/ModelFixture.h"

using engine::IntegerObject;
using testing_support::LogCapture;
using testing_support::ModelFixture;
using testing_support::PuzzleSpec;
using testing_support::readFile;
using testing_support::writeFile;

namespace {

// A loaded puzzle whose folder the history reads and writes.
class VTGenModelHistoryTest : public ::testing::Test {
protected:
    // Stores the puzzle without loading it, so that a test can still write its own queue file
    // first. Both members are initialised by the time this body runs, although spec is declared
    // after the fixture.
    VTGenModelHistoryTest() { fixture.putPuzzle(spec); }

    std::string queuePath() const { return fixture.fileOf(spec.puzzleId(), "queue.xml"); }
    void writeQueue(const std::string& xml) { writeFile(queuePath(), xml); }
    // A history made after the puzzle is loaded, reading the queue file as it is now.
    engine::RefPtr<VTGenModelHistory> loadHistory() {
        fixture.load(spec);
        // The RefPtr holds its own reference, so the history can still be examined after
        // fixture.close().
        return engine::RefPtr<VTGenModelHistory>(fixture.board()->getHistory());
    }
    // Makes a cell entry without extra data; from and to are wrapped as integer objects.
    static VTGenModelCellHistoryNode* move(int cell, int from, int to) {
        return VTGenModelCellHistoryNode::create(cell, IntegerObject::create(from),
                                                 IntegerObject::create(to), nullptr);
    }

    ModelFixture fixture;
    PuzzleSpec spec = testing_support::puzzleOfSingleCells({"10", "01"});
};

}  // namespace

TEST_F(VTGenModelHistoryTest, NewMoveAfterAnUndoDiscardsTheUndoneOne) {
    auto history = loadHistory();
    history->add(move(0, -1, 1));
    history->add(move(1, -1, 1));
    history->add(move(2, -1, 1));
    // Three moves put the position at 3, and the undo moves it back to 2 while the length stays 3.
    ASSERT_NE(history->undo(), nullptr);
    EXPECT_TRUE(history->hasRedo());
    history->add(move(3, -1, 1));
    // The new move replaces the undone one for cell 2 and does not follow it, so the length is 3
    // again and not 4.
    EXPECT_EQ(history->getLength(), 3);
    EXPECT_EQ(history->getPosition(), 3);
    EXPECT_FALSE(history->hasRedo());
    EXPECT_EQ(history->peek()->getDataType()->getString(), "default");
    // peek gives the entry just before the position and peekAfter(0) the one at it; here the
    // position is at the end, so there is none.
    EXPECT_EQ(history->peekAfter(0), nullptr);
}

TEST_F(VTGenModelHistoryTest, ResetEmptiesAndTheClosingWritesAnEmptyHistory) {
    auto history = loadHistory();
    for (int cell = 0; cell < 4; ++cell) {
        history->add(move(cell, -1, 1));
    }
    // The first closing saves the four moves, so the empty file below can come only from the
    // second one.
    fixture.close();
    history->reset();
    EXPECT_EQ(history->getLength(), 0);
    // Emptying counts as a change. If it did not mark the history dirty, the next closing would
    // leave the old moves in the file.
    EXPECT_TRUE(history->getIsDirty());
    fixture.close();
    EXPECT_EQ(readFile(queuePath()), "<?xml version=\"1.0\"?>\n<history position=\"0\" />\n");
}

TEST_F(VTGenModelHistoryTest, FileFormatOfAGroupOfTwoMoves) {
    auto history = loadHistory();
    history->add(VTGenModelHistoryNode::create(HISTORY_GROUP_START));
    history->add(move(0, -1, 3));
    history->add(move(1, 0, 1));
    history->add(VTGenModelHistoryNode::create(HISTORY_GROUP_END));
    fixture.close();
    // The position is 4 for two moves because the group's start and end markers are entries too.
    // The markers carry no cell attributes.
    EXPECT_EQ(readFile(queuePath()),
              "<?xml version=\"1.0\"?>\n"
              "<history position=\"4\">\n"
              "\t<node dataType=\"group_start\" class=\"HistoryNode\" />\n"
              "\t<node dataType=\"default\" cellIndex=\"0\" fromValue=\"-1\" toValue=\"3\" "
              "class=\"CellHistoryNode\" />\n"
              "\t<node dataType=\"default\" cellIndex=\"1\" fromValue=\"0\" toValue=\"1\" "
              "class=\"CellHistoryNode\" />\n"
              "\t<node dataType=\"group_end\" class=\"HistoryNode\" />\n"
              "</history>\n");
}

TEST_F(VTGenModelHistoryTest, LoadedEntriesKeepTheirValues) {
    // The data element has an attribute and a child of its own, so the checks can show that it is
    // kept whole and not just its name.
    writeQueue(
        "<history position=\"1\"><node dataType=\"default\" cellIndex=\"2\" fromValue=\"-1\" "
        "toValue=\"3\" class=\"CellHistoryNode\"><data k=\"v\"><x/></data></node></history>");
    auto history = loadHistory();
    ASSERT_EQ(history->getLength(), 1);
    auto* entry = engine::as<VTGenModelCellHistoryNode>(history->peek());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getCellIndex(), 2);
    EXPECT_EQ(engine::as<IntegerObject>(entry->getFromValue())->getValue(), -1);
    EXPECT_EQ(engine::as<IntegerObject>(entry->getToValue())->getValue(), 3);
    ASSERT_NE(entry->getData(), nullptr);
    EXPECT_STREQ(entry->getData()->getObjectElement().attribute("k").value(), "v");
    EXPECT_TRUE(entry->getData()->getObjectElement().child("x"));
}

TEST_F(VTGenModelHistoryTest, StoredPositionIsKeptOnlyWhenItFits) {
    struct Case {
        const char* position;
        int expected;
    };
    // The file holds two entries, so 0 to 2 would fit. The values 5 and -1 do not, and the
    // position goes to the end, 2. A missing attribute reads as 0, which fits.
    const Case cases[] = {{"position=\"1\"", 1},
                          {"position=\"5\"", 2},
                          {"position=\"-1\"", 2},
                          {"position=\"2\"", 2},
                          {"", 0}};
    for (const Case& c : cases) {
        writeQueue(std::string("<history ") + c.position +
                   "><node dataType=\"group_start\" class=\"HistoryNode\"/>"
                   "<node dataType=\"group_end\" class=\"HistoryNode\"/></history>");
        // The file is rewritten and the puzzle loaded anew on each round, so no case sees the
        // history of the one before.
        EXPECT_EQ(loadHistory()->getPosition(), c.expected) << c.position;
    }
}

TEST_F(VTGenModelHistoryTest, DamagedEntriesAndFiles) {
    writeQueue(
        "<history position=\"9\">"
        "<node dataType=\"x\" class=\"Unknown\"/>"                // skipped
        "<node class=\"CellHistoryNode\" cellIndex=\"1\"/>"       // no data type: kept, no values
        "<node dataType=\"default\" class=\"CellHistoryNode\"/>"  // missing numbers read 0
        "</history>");
    auto history = loadHistory();
    // The unknown class is dropped and the other two entries stay. The stored position 9 does not
    // fit, so it becomes 2, which is why peekAfter(-2) is the first entry and peek the second.
    ASSERT_EQ(history->getLength(), 2);
    auto* withoutType = engine::as<VTGenModelCellHistoryNode>(history->peekAfter(-2));
    EXPECT_EQ(withoutType->getDataType()->getString(), "");
    // The file says cell 1, but without a data type the rest of the entry is not read, so the cell
    // stays at its default.
    EXPECT_EQ(withoutType->getCellIndex(), VTGenModelCellHistoryNode::kNoCell);
    EXPECT_EQ(withoutType->getFromValue(), nullptr);
    auto* zeros = engine::as<VTGenModelCellHistoryNode>(history->peek());
    EXPECT_EQ(zeros->getCellIndex(), 0);
    EXPECT_EQ(engine::as<IntegerObject>(zeros->getToValue())->getValue(), 0);

    // The capture has to exist before the broken file is loaded, or the message would be missed.
    // The XML breaks off inside a tag; the history then starts empty and logs the path.
    LogCapture log;
    writeQueue("<history><node");
    EXPECT_EQ(loadHistory()->getLength(), 0);
    EXPECT_TRUE(
        log.contains("VTGenModelHistory::init -> data file " + queuePath() + " load error."));
}

TEST_F(VTGenModelHistoryTest, EntryWithoutDataTypeIsWrittenBackAsItWasRead) {
    writeQueue(
        "<history position=\"1\"><node class=\"CellHistoryNode\" cellIndex=\"1\"/></history>");
    auto history = loadHistory();
    // A move added and taken back marks the history dirty without touching the loaded entry; an
    // unchanged history would not be written at all.
    history->add(move(0, -1, 1));
    history->undo();  // dirty, entry kept
    fixture.close();
    // The cell is written as the no-cell value and not as the 1 from the file, and class follows
    // it at once, so the missing from and to values are left out.
    EXPECT_NE(readFile(queuePath())
                  .find("<node dataType=\"\" cellIndex=\"-2147483648\" "
                        "class=\"CellHistoryNode\" />"),
              std::string::npos);
}

TEST_F(VTGenModelHistoryTest, UnchangedHistoryIsNotRewritten) {
    // This text lacks the XML declaration that a written history starts with, so any rewrite would
    // show up in the comparison.
    const std::string stored = "<history position=\"0\"/>";
    writeQueue(stored);
    loadHistory();
    fixture.close();
    EXPECT_EQ(readFile(queuePath()), stored);
}

TEST_F(VTGenModelHistoryTest, FailedWriteIsTriedAgainAtTheNextClosing) {
    auto history = loadHistory();
    history->add(move(0, -1, 1));
    // Makes the write of queue.xml fail. The fault is set on the class and not on one writer, so
    // it must be cleared before the second closing.
    engine::AtomicFileWriter::injectFault(engine::AtomicFileWriter::Fault{"queue.xml", 10});
    LogCapture log;
    fixture.close();
    engine::AtomicFileWriter::injectFault(std::nullopt);
    // The flag has to survive the failed write, because it is what makes the next closing try
    // again.
    EXPECT_TRUE(history->getIsDirty());
    fixture.close();
    EXPECT_FALSE(history->getIsDirty());
    EXPECT_NE(readFile(queuePath()).find("cellIndex=\"0\""), std::string::npos);
}
