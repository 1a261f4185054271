/*
 * Checks that typed settings survive a write and a fresh read, fall back to the caller's default
 * and are not written without need. Each test gets its own temporary folder as the writable path.
 * The shared settings object follows that path, so moving it away and back is how a test forces
 * the file to be read again.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/FileStore.h"
#include "engine/core/UserDefaults.h"
#include "tests/support/TempDir.h"

using namespace engine;
using testing_support::readFile;
using testing_support::TempDir;
using testing_support::writeFile;

namespace {

class UserDefaultsTest : public ::testing::Test {
protected:
    // The old path is taken before the body replaces it, so the destructor can put it back.
    UserDefaultsTest() : previous(FileStore::getInstance().getWritablePath()) {
        FileStore::getInstance().setWritablePath(dir.path());
    }
    ~UserDefaultsTest() override { FileStore::getInstance().setWritablePath(previous); }

    // Destroyed only after the destructor's body has restored the old path, so the folder outlives
    // its use as the writable path.
    TempDir dir;
    std::string previous;
    UserDefaults& defaults = UserDefaults::shared();
};

}  // namespace

TEST_F(UserDefaultsTest, MissingKeysGiveTheDefaults) {
    EXPECT_TRUE(defaults.getBoolForKey("Settings-ShowTime", true));
    EXPECT_EQ(defaults.getIntegerForKey("n", -4), -4);
    EXPECT_FLOAT_EQ(defaults.getFloatForKey("f", 0.5f), 0.5f);
    EXPECT_EQ(defaults.getStringForKey("s", "d"), "d");
    EXPECT_FALSE(defaults.hasKey("n"));
}

TEST_F(UserDefaultsTest, ValuesSurviveAFlushAndAReload) {
    defaults.setBoolForKey("CursorTipWasShown", true);
    defaults.setIntegerForKey("n", 42);
    defaults.setFloatForKey("f", 0.25f);
    // Quotes and angle brackets have a meaning in XML, so they must be escaped on writing and
    // restored on reading.
    defaults.setStringForKey("s", "a \"quoted\" <text>");
    ASSERT_TRUE(defaults.flush());

    // Point at another folder and back: the file is read again.
    TempDir elsewhere;
    FileStore::getInstance().setWritablePath(elsewhere.path());
    // The other folder has no settings file, and values from the first one must not linger.
    EXPECT_FALSE(defaults.hasKey("n"));
    FileStore::getInstance().setWritablePath(dir.path());
    EXPECT_TRUE(defaults.getBoolForKey("CursorTipWasShown", false));
    EXPECT_EQ(defaults.getIntegerForKey("n", 0), 42);
    EXPECT_FLOAT_EQ(defaults.getFloatForKey("f", 0), 0.25f);
    EXPECT_EQ(defaults.getStringForKey("s", ""), "a \"quoted\" <text>");
}

TEST_F(UserDefaultsTest, UnchangedValuesAreNotRewritten) {
    defaults.setIntegerForKey("n", 1);
    ASSERT_TRUE(defaults.flush());
    writeFile(dir.file(UserDefaults::kFileName), "<userDefaults/>");  // a marker
    // The value equals the one already held, so flush() has nothing to write, still reports
    // success and leaves the marker in place. A write would have replaced it.
    defaults.setIntegerForKey("n", 1);
    ASSERT_TRUE(defaults.flush());
    EXPECT_EQ(readFile(dir.file(UserDefaults::kFileName)), "<userDefaults/>");
}

TEST_F(UserDefaultsTest, BrokenFileStartsEmpty) {
    TempDir broken;
    // The text ends inside an attribute, so it cannot be parsed as XML.
    writeFile(broken.file(UserDefaults::kFileName), "<userDefaults><entry key=");
    FileStore::getInstance().setWritablePath(broken.path());
    EXPECT_EQ(defaults.getIntegerForKey("n", 7), 7);
    // A file that cannot be read must not block later saving.
    defaults.setIntegerForKey("n", 8);
    EXPECT_TRUE(defaults.flush());
    // Moves the path back while the broken folder still exists; it goes at the end of the test.
    FileStore::getInstance().setWritablePath(dir.path());
}

TEST_F(UserDefaultsTest, AFolderNamedForTheSettingsHoldsTheFileInsteadOfTheWritableDirectory) {
    TempDir settings;
    writeFile(settings.file(UserDefaults::kFileName),
              "<userDefaults><entry key=\"n\" value=\"7\" /></userDefaults>");
    defaults.setFolder(settings.path());
    EXPECT_EQ(defaults.getIntegerForKey("n", 0), 7);
    defaults.setIntegerForKey("n", 8);
    ASSERT_TRUE(defaults.flush());
    EXPECT_NE(readFile(settings.file(UserDefaults::kFileName)).find("value=\"8\""),
              std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.file(UserDefaults::kFileName)));
    // The shared object outlives this test, so it must leave the local folder before that goes.
    defaults.setFolder("");
    // Nothing was written to the writable directory, so the default returns; 8 would mean that the
    // folder's values were kept.
    EXPECT_EQ(defaults.getIntegerForKey("n", 0), 0) << "back to the writable directory's file";
}
