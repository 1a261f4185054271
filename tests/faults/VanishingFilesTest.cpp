// Files that are not where the existence test found them: each of the puzzle's files taken away
// between that test and the read, and the puzzle folder replaced by a file. Nothing crashes, the
// failure is logged, and no progress the files still hold is lost.
#include <cstdio>

#include <sys/stat.h>
#include "engine/core/FileStore.h"

#include "tests/faults/FaultFixture.h"
#include "tests/faults/PermissionsEnforced.h"
#include "tests/support/LogCapture.h"

using engine::FileStore;
using engine::LogPriority;
using fault_testing::PermissionsEnforced;
using fault_testing::Progress;
using testing_support::LogCapture;

namespace {

constexpr int kUndecided = -1;

// Removes the file when it is about to be read, after the existence test said it is there.
class RemovedAtRead {
public:
    explicit RemovedAtRead(std::string path) {
        FileStore::getInstance().setReadHook([path = std::move(path)](const std::string& read) {
            if (read == path) {
                std::remove(read.c_str());
            }
        });
    }
    ~RemovedAtRead() { FileStore::getInstance().setReadHook(nullptr); }
    RemovedAtRead(const RemovedAtRead&) = delete;
    RemovedAtRead& operator=(const RemovedAtRead&) = delete;
};

class VanishingFilesTest : public fault_testing::FaultFixture {
protected:
    // One move played and saved; the puzzle unloaded as the app leaves it.
    void saveOneMove() {
        load();
        play(0);
        fixture.close();
        first_ = progress();
        saved_ = filesOnDisk();
        VTGenPuzzle::unloadMainPuzzle();
    }

    std::string logLineFor(const std::string& name) const {
        return "cannot read " + file(name) + ": No such file or directory";
    }

    Progress first_;
    std::map<std::string, std::string> saved_;
};

}  // namespace

TEST_F(VanishingFilesTest, PuzzleFileGoneAtTheReadLoadsNothingAndLeavesTheProgressAlone) {
    saveOneMove();
    LogCapture log;
    {
        RemovedAtRead removed(file("caf.xml"));
        EXPECT_FALSE(load()->getIsLoaded());
    }
    EXPECT_TRUE(log.has(LogPriority::Error, logLineFor("caf.xml")));
    fixture.close();
    saved_.erase("caf.xml");
    EXPECT_EQ(filesOnDisk(), saved_);
    fixture.putPuzzle(spec);
    EXPECT_EQ(reload(), first_);
}

TEST_F(VanishingFilesTest, SaveFileGoneAtTheReadStartsAFreshBoardThatStillSaves) {
    saveOneMove();
    LogCapture log;
    {
        RemovedAtRead removed(file("save.xml"));
        load();
    }
    EXPECT_TRUE(log.has(LogPriority::Error, logLineFor("save.xml")));
    EXPECT_EQ(progress().cells, std::vector<int>(first_.cells.size(), kUndecided));
    play(1);
    fixture.close();
    const Progress latest = progress();
    EXPECT_EQ(reload(), latest);
}

TEST_F(VanishingFilesTest, HistoryFileGoneAtTheReadKeepsTheSavedCells) {
    saveOneMove();
    LogCapture log;
    {
        RemovedAtRead removed(file("queue.xml"));
        load();
    }
    EXPECT_TRUE(log.has(LogPriority::Error, logLineFor("queue.xml")));
    EXPECT_EQ(progress().cells, first_.cells);
    EXPECT_FALSE(fixture.board()->hasUndo());
}

TEST_F(VanishingFilesTest, PuzzleFolderReplacedByAFileLoadsNothingAndTheProgressComesBack) {
    saveOneMove();
    const std::string aside = folder() + ".aside";
    std::rename(folder().c_str(), aside.c_str());
    testing_support::writeFile(folder(), "not a folder");
    LogCapture log;
    EXPECT_FALSE(load()->getIsLoaded());
    EXPECT_TRUE(log.has(LogPriority::Error, "File not found " + file("caf.xml")));
    fixture.close();
    VTGenPuzzle::unloadMainPuzzle();
    EXPECT_EQ(testing_support::readFile(folder()), "not a folder");
    std::remove(folder().c_str());
    std::rename(aside.c_str(), folder().c_str());
    EXPECT_EQ(filesOnDisk(), saved_);
    EXPECT_EQ(reload(), first_);
}

TEST_F(VanishingFilesTest, SaveFileThatCannotBeReadIsNotReplacedByAnEmptyProgress) {
    saveOneMove();
    const std::string kept = testing_support::readFile(file("save.xml"));
    chmod(file("save.xml").c_str(), 0);
    LogCapture log;
    {
        PermissionsEnforced enforced;
        load();
        EXPECT_EQ(progress().cells, std::vector<int>(first_.cells.size(), kUndecided));
        fixture.close();
    }
    EXPECT_TRUE(log.contains("the save file " + file("save.xml") + " could not be read"));
    chmod(file("save.xml").c_str(), 0644);
    EXPECT_EQ(testing_support::readFile(file("save.xml")), kept);
    EXPECT_EQ(reload(), first_);
}
