// Closing while the files cannot be written: a read-only folder, a full disk, the puzzle folder
// replaced by a file. Nothing crashes, each failed write is logged, the files on disk stay as the
// last good closing left them, and once the fault is gone the next closing writes the progress
// made in between.
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/AtomicFileWriter.h"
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
    // The system's words for the failure, as the log line ends.
    const char* reason;
    std::function<std::unique_ptr<WriteFault>()> make;
};

const WriteFaultCase kWriteFaults[] = {
    {"ReadOnlyFolder", "Permission denied", [] { return std::make_unique<ReadOnlyFolder>(); }},
    {"FullDisk", "No space left on device", [] { return std::make_unique<FullDisk>(); }},
    {"FolderReplacedByFile", "Not a directory",
     [] { return std::make_unique<FolderReplacedByFile>(); }},
};

class WriteFaultTest : public fault_testing::FaultFixture,
                       public ::testing::WithParamInterface<WriteFaultCase> {
protected:
    ~WriteFaultTest() override {
        if (applied_) {
            fault_->lift(fixture.dir().path(), folder());
        }
    }

    // Plays and saves the first move, plays a second and closes with the fault on.
    void closeWithTheFault(LogCapture& log) {
        load();
        play(0);
        fixture.close();
        saved_ = filesOnDisk();
        first_ = progress();
        play(1);
        fault_->apply(fixture.dir().path(), folder());
        applied_ = true;
        log.clear();
        fixture.close();
        fault_->lift(fixture.dir().path(), folder());
        applied_ = false;
    }

    std::string logLineFor(const std::string& name) const {
        return "cannot write " + file(name) + ": " + GetParam().reason;
    }

    std::unique_ptr<WriteFault> fault_ = GetParam().make();
    bool applied_ = false;
    std::map<std::string, std::string> saved_;
    Progress first_;
};

}  // namespace

TEST_P(WriteFaultTest, FailedClosingLogsEachFileAndKeepsTheLastGoodOnes) {
    LogCapture log;
    closeWithTheFault(log);
    EXPECT_TRUE(log.has(LogPriority::Error, logLineFor("save.xml")));
    EXPECT_TRUE(log.has(LogPriority::Error, logLineFor("queue.xml")));
    // Byte for byte, and no temporary file left behind.
    EXPECT_EQ(filesOnDisk(), saved_);
    EXPECT_EQ(reload(), first_);
}

TEST_P(WriteFaultTest, TheNextClosingAfterTheFaultWritesTheNewerProgress) {
    LogCapture log;
    closeWithTheFault(log);
    const Progress latest = progress();
    ASSERT_NE(latest, first_);
    fixture.close();
    EXPECT_EQ(reload(), latest);
}

INSTANTIATE_TEST_SUITE_P(Faults, WriteFaultTest, ::testing::ValuesIn(kWriteFaults),
                         [](const auto& info) { return std::string(info.param.name); });
