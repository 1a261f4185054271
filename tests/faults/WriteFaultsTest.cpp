// Closing while the files cannot be written: a read-only folder, a full disk, the puzzle folder
// replaced by a file, the family folder replaced by a link to a folder elsewhere. Nothing
// crashes, each failing file is logged once and the host told once, the files on disk stay as
// the last good closing left them (nothing is written through the link), and once the fault is
// gone the next save point writes what failed and the host is told that too.
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/AtomicFileWriter.h"
#include "generic/model/ProgressFiles.h"
#include "tests/faults/FaultFixture.h"
#include "tests/faults/PermissionsEnforced.h"
#include "tests/support/LogCapture.h"

using engine::AtomicFileWriter;
using engine::LogPriority;
using fault_testing::PermissionsEnforced;
using fault_testing::Progress;
using testing_support::LogCapture;

namespace {

// Applied to the puzzle folder inside the writable folder.
class WriteFault {
public:
    virtual ~WriteFault() = default;
    virtual void apply(const std::string& writable, const std::string& folder) = 0;
    virtual void lift(const std::string& writable, const std::string& folder) = 0;
};

// Every folder from the writable one down to the puzzle's.
class ReadOnlyFolder : public WriteFault {
public:
    void apply(const std::string& writable, const std::string& folder) override {
        setModes(writable, folder, 0555);
        permissions_.emplace();
    }
    void lift(const std::string& writable, const std::string& folder) override {
        permissions_.reset();
        setModes(writable, folder, 0755);
    }

private:
    static void setModes(const std::string& writable, const std::string& folder, mode_t mode) {
        const std::filesystem::path top = std::filesystem::path(writable).parent_path();
        for (std::filesystem::path path = folder; path != top && path != path.root_path();
             path = path.parent_path()) {
            chmod(path.c_str(), mode);
        }
        chmod(top.c_str(), mode);
    }

    std::optional<PermissionsEnforced> permissions_;
};

class FullDisk : public WriteFault {
public:
    void apply(const std::string&, const std::string&) override {
        AtomicFileWriter::injectFault(AtomicFileWriter::Fault{".xml", kBytesThatFit});
    }
    void lift(const std::string&, const std::string&) override {
        AtomicFileWriter::injectFault(std::nullopt);
    }

private:
    static constexpr size_t kBytesThatFit = 16;
};

// The family folder moved out of the writable folder, a link to it in its place.
class FolderLink : public WriteFault {
public:
    void apply(const std::string&, const std::string& folder) override {
        const std::string family = familyOf(folder);
        std::rename(family.c_str(), outside_.file("family").c_str());
        std::filesystem::create_directory_symlink(outside_.file("family"), family);
    }
    void lift(const std::string&, const std::string& folder) override {
        const std::string family = familyOf(folder);
        std::remove(family.c_str());
        std::rename(outside_.file("family").c_str(), family.c_str());
    }
    static std::string familyOf(const std::string& folder) {
        return std::filesystem::path(folder).parent_path().string();
    }

private:
    testing_support::TempDir outside_;
};

class FolderReplacedByFile : public WriteFault {
public:
    void apply(const std::string&, const std::string& folder) override {
        std::rename(folder.c_str(), aside(folder).c_str());
        testing_support::writeFile(folder, "not a folder");
    }
    void lift(const std::string&, const std::string& folder) override {
        std::remove(folder.c_str());
        std::rename(aside(folder).c_str(), folder.c_str());
    }

private:
    static std::string aside(const std::string& folder) { return folder + ".aside"; }
};

struct WriteFaultCase {
    const char* name;
    // The system's words for the failure of a file in the puzzle folder, as the log line ends.
    std::function<std::string(const std::string& folder)> reason;
    std::function<std::unique_ptr<WriteFault>()> make;
};

std::function<std::string(const std::string&)> saying(const char* words) {
    return [words](const std::string&) { return std::string(words); };
}

const WriteFaultCase kWriteFaults[] = {
    {"ReadOnlyFolder", saying("Permission denied"),
     [] { return std::make_unique<ReadOnlyFolder>(); }},
    {"FullDisk", saying("No space left on device"), [] { return std::make_unique<FullDisk>(); }},
    {"FolderReplacedByFile", saying("Not a directory"),
     [] { return std::make_unique<FolderReplacedByFile>(); }},
    {"FolderLink",
     [](const std::string& folder) { return FolderLink::familyOf(folder) + " is a link"; },
     [] { return std::make_unique<FolderLink>(); }},
};

class WriteFaultTest : public fault_testing::FaultFixture,
                       public ::testing::WithParamInterface<WriteFaultCase> {
protected:
    ~WriteFaultTest() override {
        if (applied_) {
            fault_->lift(fixture.dir().path(), folder());
        }
    }

    // Plays and saves the first move, then plays two more and closes after each with the fault
    // on: the second closing and the move in between are retries of the first failure.
    void closeWithTheFault(LogCapture& log) {
        load();
        play(0);
        fixture.close();
        saved_ = filesOnDisk();
        first_ = progress();
        fault_->apply(fixture.dir().path(), folder());
        applied_ = true;
        log.clear();
        fixture.host().clearCalls();
        play(1);
        fixture.close();
        play(2);
        fixture.close();
        unsaved_ = progress();
        fault_->lift(fixture.dir().path(), folder());
        applied_ = false;
    }

    std::string logLineFor(const std::string& name) const {
        return "cannot write " + file(name) + ": " + GetParam().reason(folder());
    }

    size_t linesAbout(const LogCapture& log, const std::string& name) const {
        const std::string start = "cannot write " + file(name);
        return std::count_if(log.lines().begin(), log.lines().end(), [&](const auto& line) {
            return line.message.compare(0, start.size(), start) == 0;
        });
    }

    std::vector<std::string> toasts() {
        std::vector<std::string> texts;
        for (const auto& call : fixture.host().getCalls()) {
            if (call.method == "toastMessage") {
                texts.push_back(call.arguments.at(0));
            }
        }
        return texts;
    }

    std::unique_ptr<WriteFault> fault_ = GetParam().make();
    bool applied_ = false;
    std::map<std::string, std::string> saved_;
    Progress first_;
    // What the last failed closing meant to write.
    Progress unsaved_;
};

}  // namespace

TEST_P(WriteFaultTest, FailedClosingsLogEachFileOnceAndKeepTheLastGoodOnes) {
    LogCapture log;
    closeWithTheFault(log);
    for (const char* name : {"save.xml", "queue.xml"}) {
        EXPECT_TRUE(log.has(LogPriority::Error, logLineFor(name))) << name;
        EXPECT_EQ(linesAbout(log, name), 1u) << name;
    }
    EXPECT_TRUE(ProgressFiles::hasFailures());
    EXPECT_EQ(toasts(), std::vector<std::string>{"Your progress could not be saved"});
    // Byte for byte, and no temporary file left behind.
    EXPECT_EQ(filesOnDisk(), saved_);
    EXPECT_EQ(reload(), first_);
}

TEST_P(WriteFaultTest, TheNextClosingAfterTheFaultWritesTheNewerProgress) {
    LogCapture log;
    closeWithTheFault(log);
    play(3);
    const Progress latest = progress();
    fixture.close();
    EXPECT_FALSE(ProgressFiles::hasFailures());
    EXPECT_EQ(reload(), latest);
}

// A move is a save point: what the last failed closing meant to write is written then.
TEST_P(WriteFaultTest, TheNextMoveAfterTheFaultWritesWhatFailedAndTellsTheHost) {
    LogCapture log;
    closeWithTheFault(log);
    play(3);
    EXPECT_FALSE(ProgressFiles::hasFailures());
    EXPECT_EQ(toasts(), (std::vector<std::string>{"Your progress could not be saved",
                                                  "Your progress is saved again"}));
    EXPECT_EQ(reload(), unsaved_);
}

INSTANTIATE_TEST_SUITE_P(Faults, WriteFaultTest, ::testing::ValuesIn(kWriteFaults),
                         [](const auto& info) { return std::string(info.param.name); });
