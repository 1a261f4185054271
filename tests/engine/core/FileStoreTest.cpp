#include <gtest/gtest.h>

#include <sys/stat.h>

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
    ~FileStoreTest() override { AtomicFileWriter::injectFault(std::nullopt); }
    FileStore& store = FileStore::getInstance();
    TempDir dir;
};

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
    const std::string previous = store.getWritablePath();
    store.setWritablePath("/some/where");
    EXPECT_EQ(store.getWritablePath(), "/some/where/");
    store.setWritablePath("/some/where/");
    EXPECT_EQ(store.getWritablePath(), "/some/where/");
    store.setWritablePath(previous);
}

TEST_F(FileStoreTest, ReadsWholeFilesAndTellsFilesFromFolders) {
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
    EXPECT_EQ(status.st_mode & 0777, 0644u);
}

TEST_F(FileStoreTest, FailedWriteKeepsThePreviousFileWhole) {
    const std::string path = dir.file("save.xml");
    ASSERT_TRUE(store.writeFile(path, "the previous progress"));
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
        chmod(dir.path().c_str(), 0700);
    }
    EXPECT_FALSE(log.lines().empty());
}

TEST_F(FileStoreTest, XmlDocumentsAreSerialisedBeforeTheWrite) {
    pugi::xml_document document;
    document.append_child("history").append_attribute("position") = 2;
    const std::string path = dir.file("queue.xml");
    ASSERT_TRUE(store.writeXmlDocument(path, document, "\t", pugi::format_indent));
    EXPECT_EQ(readFile(path), "<?xml version=\"1.0\"?>\n<history position=\"2\" />\n");
}

TEST_F(FileStoreTest, AssetsAreFoundInTheSearchPathsInOrder) {
    TempDir other;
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
    store.setAssetReader([&asked](const std::string& name) -> std::optional<std::string> {
        asked.push_back(name);
        return name == "fonts/a.ttf" ? std::optional<std::string>("from the reader") : std::nullopt;
    });
    EXPECT_EQ(store.getAssetData("fonts/a.ttf"), "from the reader");
    EXPECT_EQ(store.getAssetData("b.png"), "b from the folder") << "the reader has none";
    EXPECT_EQ(store.getAssetData("c.png"), std::nullopt);
    EXPECT_EQ(asked, (std::vector<std::string>{"fonts/a.ttf", "b.png", "c.png"}));
    store.setAssetReader(nullptr);
    EXPECT_EQ(store.getAssetData("fonts/a.ttf"), "from the folder");
    store.setSearchPaths(previous);
}
