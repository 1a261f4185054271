// A process killed with SIGKILL in the middle of a save: `tessera model` blanks cells one by one
// and writes the files after each, in a child process that is killed as soon as one of its files
// is being written. Whatever it leaves loads whole, the progress only ever grows, and the next
// load removes the temporary files the killed writer left.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

#include "tests/faults/FaultFixture.h"
#include "tests/support/LogCapture.h"

extern char** environ;

using testing_support::LogCapture;

namespace {

constexpr int kSide = 30;
constexpr int kUndecided = -1;
constexpr int kBlank = 0;
// How long each child runs before the test waits for its next write to kill it in: the kills
// land at different points of the script.
constexpr int kRunMilliseconds[] = {40, 120, 250, 400, 600, 900};
constexpr auto kRoundLimit = std::chrono::seconds(60);

// A started program; killed, if still running, when the object goes.
class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& arguments) {
        std::vector<char*> argv;
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
    }
    ~ChildProcess() {
        if (running()) {
            kill();
        }
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    bool running() {
        if (pid_ <= 0 || reaped_) {
            return false;
        }
        reaped_ = waitpid(pid_, &status_, WNOHANG) == pid_;
        return !reaped_;
    }
    // True when the kill found it still running.
    bool kill() {
        if (!running()) {
            return false;
        }
        ::kill(pid_, SIGKILL);
        reaped_ = waitpid(pid_, &status_, 0) == pid_;
        return WIFSIGNALED(status_) && WTERMSIG(status_) == SIGKILL;
    }

private:
    pid_t pid_ = -1;
    bool reaped_ = false;
    int status_ = 0;
};

// The writer's temporary files: a write is under way, or was when the writer died.
std::vector<std::filesystem::path> temporaryFilesIn(const std::string& folder) {
    std::vector<std::filesystem::path> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().filename().string().find(".tmp-") != std::string::npos) {
            found.push_back(entry.path());
        }
    }
    return found;
}

// Blanks every cell in row order, writing the files after each.
std::string blankingScript() {
    std::ostringstream script;
    for (int row = 0; row < kSide; ++row) {
        for (int col = 0; col < kSide; ++col) {
            script << "paint " << row << ' ' << col << ' ' << kBlank << "\nclose\n";
        }
    }
    return script.str();
}

class KilledSaveTest : public fault_testing::FaultFixture {
protected:
    KilledSaveTest() {
        spec = testing_support::puzzleOfSingleCells(
            std::vector<std::string>(kSide, std::string(kSide, '1')));
        fixture.putPuzzle(spec);
        testing_support::writeFile(fixture.dir().file("source/caf.xml"),
                                   testing_support::readFile(file("caf.xml")));
        testing_support::writeFile(fixture.dir().file("blank.txt"), blankingScript());
    }

    // Runs the child for a while, then kills it inside its next write; whether it was.
    bool killMidWrite(int runMilliseconds) {
        ChildProcess child({std::string(TESSERA_BINARY_DIR) + "/bin/tessera", "model", "--data",
                            fixture.dir().path(), "--script", fixture.dir().file("blank.txt"),
                            fixture.dir().file("source/caf.xml")});
        EXPECT_TRUE(child.started());
        std::this_thread::sleep_for(std::chrono::milliseconds(runMilliseconds));
        const auto deadline = std::chrono::steady_clock::now() + kRoundLimit;
        while (child.running() && temporaryFilesIn(folder()).empty() &&
               std::chrono::steady_clock::now() < deadline) {
        }
        return child.kill() && !temporaryFilesIn(folder()).empty();
    }

    // The blanked cells come first, in order; how many there are.
    static int blankedPrefix(const fault_testing::Progress& progress) {
        int blanked = 0;
        while (blanked < int(progress.cells.size()) && progress.cells[size_t(blanked)] == kBlank) {
            ++blanked;
        }
        for (size_t i = size_t(blanked); i < progress.cells.size(); ++i) {
            EXPECT_EQ(progress.cells[i], kUndecided) << "cell " << i;
        }
        return blanked;
    }
};

}  // namespace

TEST_F(KilledSaveTest, FilesLeftByAKilledWriterLoadWholeAndKeepTheProgress) {
    int before = 0;
    int kills = 0;
    int killedMidWrite = 0;
    for (int runMilliseconds : kRunMilliseconds) {
        killedMidWrite += killMidWrite(runMilliseconds) ? 1 : 0;
        // The load does without the dead writer's temporary files, and takes them away.
        LogCapture log;
        const fault_testing::Progress progress = reload();
        EXPECT_TRUE(log.lines().empty()) << log.lines().front().message;
        EXPECT_TRUE(temporaryFilesIn(folder()).empty());
        const int blanked = blankedPrefix(progress);
        EXPECT_GE(blanked, before);
        // The history is written just before the save, so a kill between the two leaves it one
        // move ahead; the next run records that cell's move again. It never falls behind.
        ++kills;
        EXPECT_GE(progress.undoableEntries, blanked);
        EXPECT_LE(progress.undoableEntries, blanked + kills);
        before = blanked;
        VTGenPuzzle::unloadMainPuzzle();
    }
    EXPECT_GT(before, 0);
    EXPECT_GT(killedMidWrite, 0);
}
