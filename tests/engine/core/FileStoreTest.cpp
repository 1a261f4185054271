/*
 * Checks the file store on real temporary folders: whole reads, writes that replace a file
 * completely or not at all, the lookup of assets, and the refusal to change anything through a
 * link. The store is a single shared object, so tests that change its writable path, search paths
 * or asset reader put the old state back. The later fixture makes the temporary folder the
 * writable one, with a second folder outside it to show what must stay untouched.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/AtomicFileWriter.h"
#include "engine/core/FileStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::readFile;
using testing_support::TempDir;
using testing_support::writeFile;

namespace {

class FileStoreTest : public ::testing::Test {
protected:
    // The fault is set on the class, not on a store, and would otherwise still be there for the
    // next test's writes.
    ~FileStoreTest() override { AtomicFileWriter::injectFault(std::nullopt); }
    FileStore& store = FileStore::getInstance();
    TempDir dir;
};

// False for an empty folder too: the named file must be there, and nothing beside it.
bool onlyFileLeft(const std::string& folder, const std::string& name) {
    size_t entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++entries;
        if (entry.path().filename() != name) {
            return false;
        }
    }
    return entries == 1;
}

}  // namespace

TEST_F(FileStoreTest, WritablePathAlwaysEndsWithASeparator) {
    // Kept to be put back at the end, since the store outlives the test.
    const std::string previous = store.getWritablePath();
    store.setWritablePath("/some/where");
    EXPECT_EQ(store.getWritablePath(), "/some/where/");
    store.setWritablePath("/some/where/");
    EXPECT_EQ(store.getWritablePath(), "/some/where/");
    store.setWritablePath(previous);
}

TEST_F(FileStoreTest, ReadsWholeFilesAndTellsFilesFromFolders) {
    // The zero byte in the middle shows that the length comes from the file and not from the end
    // of a C string.
    writeFile(dir.file("a.txt"), std::string("one\0two", 7));
    EXPECT_TRUE(store.isFileExist(dir.file("a.txt")));
    EXPECT_FALSE(store.isFileExist(dir.path()));
    EXPECT_TRUE(store.isDirectoryExist(dir.path()));
    EXPECT_EQ(store.getStringFromFile(dir.file("a.txt")), std::string("one\0two", 7));
    EXPECT_EQ(store.getStringFromFile(dir.file("missing")), std::nullopt);
    EXPECT_EQ(store.getStringFromFile(dir.path()), std::nullopt);
}

TEST_F(FileStoreTest, WriteReplacesTheFileAndLeavesNoTemporaryBehind) {
    const std::string path = dir.file("save.xml");
    ASSERT_TRUE(store.writeFile(path, "first"));
    ASSERT_TRUE(store.writeFile(path, "second"));
    EXPECT_EQ(readFile(path), "second");
    EXPECT_TRUE(onlyFileLeft(dir.path(), "save.xml"));
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    // A file renamed into place brings its own mode along, so the mode is checked after a
    // replacement, not only the contents.
    EXPECT_EQ(status.st_mode & 0777, 0644u);
}

TEST_F(FileStoreTest, FailedWriteKeepsThePreviousFileWhole) {
    const std::string path = dir.file("save.xml");
    ASSERT_TRUE(store.writeFile(path, "the previous progress"));
    // Set after the first write, so that one succeeds and there is a previous file to keep.
    AtomicFileWriter::injectFault(AtomicFileWriter::Fault{"save.xml", 4});
    LogCapture log;
    EXPECT_FALSE(store.writeFile(path, "a newer progress that does not fit"));
    EXPECT_EQ(readFile(path), "the previous progress");
    EXPECT_TRUE(onlyFileLeft(dir.path(), "save.xml"));
    EXPECT_TRUE(log.contains("cannot write " + path));
}

TEST_F(FileStoreTest, WriteIntoAMissingOrReadOnlyFolderFails) {
    LogCapture log;
    EXPECT_FALSE(store.writeFile(dir.file("no/such/folder/file"), "x"));
    if (geteuid() != 0) {  // root writes through permissions
        chmod(dir.path().c_str(), 0500);
        EXPECT_FALSE(store.writeFile(dir.file("file"), "x"));
        // The folder gets its write permission back before the fixture cleans up.
        chmod(dir.path().c_str(), 0700);
    }
    EXPECT_FALSE(log.lines().empty());
}

TEST_F(FileStoreTest, XmlDocumentsAreSerialisedBeforeTheWrite) {
    pugi::xml_document document;
    document.append_child("history").append_attribute("position") = 2;
    const std::string path = dir.file("queue.xml");
    ASSERT_TRUE(store.writeXmlDocument(path, document, "\t", pugi::format_indent));
    // The bytes are compared whole, so the declaration and the closing newline count too.
    EXPECT_EQ(readFile(path), "<?xml version=\"1.0\"?>\n<history position=\"2\" />\n");
}

TEST_F(FileStoreTest, AssetsAreFoundInTheSearchPathsInOrder) {
    TempDir other;
    // The same name lies in both folders with different contents; the folder listed first wins. A
    // name found in neither gives an empty path, and an absolute path is returned as it is.
    writeFile(dir.file("fonts/a.ttf"), "first");
    writeFile(other.file("fonts/a.ttf"), "second");
    writeFile(other.file("b.png"), "b");
    const auto previous = store.getSearchPaths();
    store.setSearchPaths({dir.path(), other.path()});
    EXPECT_EQ(store.fullPathForFilename("fonts/a.ttf"), dir.file("fonts/a.ttf"));
    EXPECT_EQ(store.fullPathForFilename("b.png"), other.file("b.png"));
    EXPECT_EQ(store.fullPathForFilename("c.png"), "");
    EXPECT_EQ(store.fullPathForFilename(other.file("b.png")), other.file("b.png"));
    store.setSearchPaths(previous);
}

TEST_F(FileStoreTest, AnAssetReaderIsAskedBeforeTheSearchPaths) {
    writeFile(dir.file("fonts/a.ttf"), "from the folder");
    writeFile(dir.file("b.png"), "b from the folder");
    const auto previous = store.getSearchPaths();
    store.setSearchPaths({dir.path()});
    std::vector<std::string> asked;
    // The reader is asked for each name, and its nullopt means "not here", not "missing": the
    // search paths come next. Only when both have nothing does the caller get nullopt.
    store.setAssetReader([&asked](const std::string& name) -> std::optional<std::string> {
        asked.push_back(name);
        return name == "fonts/a.ttf" ? std::optional<std::string>("from the reader") : std::nullopt;
    });
    EXPECT_EQ(store.getAssetData("fonts/a.ttf"), "from the reader");
    EXPECT_EQ(store.getAssetData("b.png"), "b from the folder") << "the reader has none";
    EXPECT_EQ(store.getAssetData("c.png"), std::nullopt);
    EXPECT_EQ(asked, (std::vector<std::string>{"fonts/a.ttf", "b.png", "c.png"}));
    // The reader refers to a local vector, so it has to be gone from the shared store before the
    // test ends.
    store.setAssetReader(nullptr);
    EXPECT_EQ(store.getAssetData("fonts/a.ttf"), "from the folder");
    store.setSearchPaths(previous);
}

namespace {

std::vector<std::string> entriesOf(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // A folder is listed in no fixed order; sorting lets the tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

// The old path is saved before the new one is set. It is put back before the base class removes
// the folder, so the store does not keep a path to a deleted one.
class ConfinedFileStoreTest : public FileStoreTest {
protected:
    ConfinedFileStoreTest() : previous_(store.getWritablePath()) {
        store.setWritablePath(dir.path());
    }
    ~ConfinedFileStoreTest() override { store.setWritablePath(previous_); }

    // Not below the writable folder; links inside that folder point here.
    TempDir outside;

private:
    std::string previous_;
};

}  // namespace

// One link is a folder on the way to the file, the other is the file itself. Both must be refused,
// and the message names the link, not the path asked for: for puzzles/RGN000/save.xml it is
// puzzles/RGN000.
TEST_F(ConfinedFileStoreTest, NothingBelowTheWritableFolderIsChangedThroughALink) {
    writeFile(outside.file("save.xml"), "outside");
    std::filesystem::create_directories(dir.file("puzzles"));
    std::filesystem::create_directory_symlink(outside.path(), dir.file("puzzles/RGN000"));
    std::filesystem::create_directories(dir.file("own"));
    std::filesystem::create_symlink(outside.file("save.xml"), dir.file("own/save.xml"));
    struct Case {
        std::string path;
        std::string link;
    };
    const Case cases[] = {
        {dir.file("puzzles/RGN000/save.xml"), dir.file("puzzles/RGN000")},
        {dir.file("own/save.xml"), dir.file("own/save.xml")},
    };
    for (const Case& c : cases) {
        const std::string refusal = c.link + " is a link";
        EXPECT_EQ(store.tryWriteFile(c.path, "inside"), refusal) << c.path;
        EXPECT_EQ(store.renameFile(c.path, c.path + ".unreadable"), refusal) << c.path;
    }
    // The folder to create does not exist yet, so the check has to look at the parents on the way
    // and not just at the last part.
    EXPECT_EQ(store.createFolders(dir.file("puzzles/RGN000/RGN0000001")),
              dir.file("puzzles/RGN000") + " is a link");
    EXPECT_EQ(store.removeFile(dir.file("puzzles/RGN000/save.xml")),
              dir.file("puzzles/RGN000") + " is a link");
    // The refusals alone do not prove that nothing happened; the outside folder must still hold
    // its one file with its old text.
    EXPECT_EQ(entriesOf(outside.path()), std::vector<std::string>{"save.xml"});
    EXPECT_EQ(readFile(outside.file("save.xml")), "outside");
}

// No write runs in this process while it looks, so a temporary of its own process id was left
// by an earlier process of that id; one of the earlier naming says no writer. (A writer killed
// for real: KilledSaveTest.)
TEST_F(ConfinedFileStoreTest, TemporariesThatNoRunningWriterWritesAreRemoved) {
    const std::string folder = dir.file("puzzle");
    const std::string own = std::to_string(getpid());
    // The parent process is running during the test, so its id stands for a writer that may still
    // be at work, whose temporary must stay.
    const std::string living = std::to_string(getppid());
    for (const std::string& name :
         {"save.xml.tmp-" + own + "-aB3dE9", std::string("save.xml.tmp-k2mQ7z"),
          "save.xml.tmp-" + living + "-Zz0011", "queue.xml.tmp-" + own + "-x1y2z3",
          std::string("notes.txt")}) {
        writeFile(folder + "/" + name, "left behind");
    }
    // A write takes away the stale temporaries of its own file only.
    ASSERT_TRUE(store.writeFile(folder + "/save.xml", "saved"));
    // Two of the three temporaries of save.xml are gone: the one with this process's id and the
    // one without an id. That of queue.xml stays, although it is just as stale.
    EXPECT_EQ(entriesOf(folder),
              (std::vector<std::string>{"notes.txt", "queue.xml.tmp-" + own + "-x1y2z3", "save.xml",
                                        "save.xml.tmp-" + living + "-Zz0011"}));
    // The start of a puzzle takes away those of every file in its folder.
    store.removeStaleTemporaries(folder);
    // Now the one of queue.xml is gone as well. The living process's temporary and the notes,
    // whose name is not that of a temporary, are still there.
    EXPECT_EQ(entriesOf(folder), (std::vector<std::string>{"notes.txt", "save.xml",
                                                           "save.xml.tmp-" + living + "-Zz0011"}));
}
