// Files of a played puzzle that are there but cannot be used: a save or a history that does not
// parse, a save that converts only in part, a save of another puzzle. The unreadable file is kept
// as "<name>.unreadable" before anything takes its place, the history goes the way of its save,
// so undo and redo offer none of the moves of the progress that is not shown, and the puzzle
// plays and saves on.
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>

#include "generic/model/ProgressFiles.h"
#include "tests/faults/FaultFixture.h"
#include "tests/faults/PermissionsEnforced.h"
#include "tests/support/LogCapture.h"

using engine::LogPriority;
using fault_testing::Progress;
using testing_support::LogCapture;
using testing_support::readFile;
using testing_support::replacedOnce;
using testing_support::writeFile;

namespace {

constexpr int kUndecided = -1;
constexpr const char* kSave = "save.xml";
constexpr const char* kHistory = "queue.xml";

struct DamageCase {
    const char* name;
    const char* file;
    // The damaged text; nothing for a folder in the file's place.
    std::function<std::optional<std::string>(const std::string& original)> damage;
    // The files kept as "<name>.unreadable".
    std::vector<std::string> setAside;
    bool cellsShown;
};

const DamageCase kDamages[] = {
    {"SaveNotXml",
     kSave,
     [](const std::string&) { return std::string("not xml at all"); },
     {kSave, kHistory},
     false},
    {"SaveIsAFolder",
     kSave,
     [](const std::string&) { return std::nullopt; },
     {kSave, kHistory},
     false},
    {"SaveWithoutFlags",
     kSave,
     [](const std::string& save) -> std::optional<std::string> {
         return replacedOnce(save, "<flags solved=\"false\" />", "");
     },
     {kSave, kHistory},
     false},
    {"HistoryNotXml",
     kHistory,
     [](const std::string&) { return std::string("<history position="); },
     {kHistory},
     true},
    {"SaveOfAnotherPuzzle",
     kSave,
     [](const std::string& save) -> std::optional<std::string> {
         return replacedOnce(save, "serial=\"0001\"", "serial=\"0002\"");
     },
     {},
     false},
};

class UnreadableFilesTest : public fault_testing::FaultFixture,
                            public ::testing::WithParamInterface<DamageCase> {
protected:
    // Two moves played and saved, the puzzle unloaded as the app leaves it.
    void saveTwoMoves() {
        load();
        play(0);
        play(1);
        fixture.close();
        saved_ = progress();
        originals_ = filesOnDisk();
        VTGenPuzzle::unloadMainPuzzle();
    }
    void damage(const DamageCase& c) {
        const auto damaged = c.damage(originals_.at(c.file));
        // A folder reads as no text.
        damaged_ = damaged.value_or("");
        if (damaged) {
            writeFile(file(c.file), *damaged);
            return;
        }
        std::filesystem::remove(file(c.file));
        std::filesystem::create_directory(file(c.file));
    }
    std::string originalOf(const DamageCase& c, const std::string& name) const {
        return name == c.file ? damaged_ : originals_.at(name);
    }

    Progress saved_;
    std::map<std::string, std::string> originals_;
    std::string damaged_;
};

}  // namespace

TEST_P(UnreadableFilesTest, TheFileIsKeptAndTheBoardAndItsHistoryAgree) {
    const DamageCase& c = GetParam();
    saveTwoMoves();
    damage(c);
    LogCapture log;
    load();
    for (const std::string& name : c.setAside) {
        EXPECT_EQ(readFile(file(name) + ProgressFiles::kUnreadableSuffix), originalOf(c, name))
            << name;
        EXPECT_TRUE(log.has(LogPriority::Error, file(name) + " cannot be read; it is kept as " +
                                                    file(name) + ".unreadable"))
            << name;
    }
    // The history has left its place in every case: kept aside, or removed with the save of
    // another puzzle.
    const auto files = filesOnDisk();
    const bool historyAside =
        std::find(c.setAside.begin(), c.setAside.end(), kHistory) != c.setAside.end();
    EXPECT_EQ(files.count(kHistory), 0u);
    EXPECT_EQ(files.count(std::string(kHistory) + ProgressFiles::kUnreadableSuffix),
              historyAside ? 1u : 0u);
    EXPECT_FALSE(fixture.board()->hasUndo());
    EXPECT_FALSE(fixture.board()->hasRedo());
    const std::vector<int> fresh(saved_.cells.size(), kUndecided);
    EXPECT_EQ(progress().cells, c.cellsShown ? saved_.cells : fresh);

    play(2);
    fixture.close();
    const Progress latest = progress();
    EXPECT_EQ(reload(), latest);
}

INSTANTIATE_TEST_SUITE_P(Damages, UnreadableFilesTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// In a folder where nothing can be renamed the unreadable save stays where it is, and nothing is
// written over it or its history: the writes fail until the folder can be written again.
TEST_F(UnreadableFilesTest, AnUnreadableSaveThatCannotBeKeptAsideIsNeverWrittenOver) {
    saveTwoMoves();
    writeFile(file(kSave), "not xml at all");
    chmod(folder().c_str(), 0555);
    LogCapture log;
    {
        fault_testing::PermissionsEnforced enforced;
        load();
        play(2);
        fixture.close();
    }
    chmod(folder().c_str(), 0755);
    EXPECT_TRUE(log.contains(file(kSave) + " cannot be read and cannot be kept as " + file(kSave) +
                             ".unreadable"));
    EXPECT_TRUE(ProgressFiles::hasFailures());
    EXPECT_EQ(readFile(file(kSave)), "not xml at all");
    EXPECT_EQ(readFile(file(kHistory)), originals_.at(kHistory));
}
