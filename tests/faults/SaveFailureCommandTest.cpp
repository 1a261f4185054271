// The `tessera` command on a data folder that will not take the progress: read-only, full, or
// reached through a link to a folder elsewhere. A puzzle with saved progress opens and shows it,
// the script runs to its end, each file that failed is named once in a saveFailed line, the
// host is told once, nothing changes in the folder, and the exit status is 3.
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sched.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tests/faults/FaultFixture.h"
#include "tests/support/TesseraProgram.h"

using nlohmann::json;
using testing_support::ProgramRun;
using testing_support::TempDir;

namespace {

namespace fs = std::filesystem;

constexpr int kProgressNotSaved = 3;
constexpr const char* kNotSavedToast = "Your progress could not be saved";

class CommandFault {
public:
    virtual ~CommandFault() = default;
    // Before the first run; why the fault cannot be made here, nothing when it can.
    virtual std::optional<std::string> prepare(const std::string&) { return std::nullopt; }
    virtual std::optional<std::string> apply(const std::string& data,
                                             const std::string& folder) = 0;
    virtual void lift(const std::string& data, const std::string& folder) = 0;
    // What the program runs under, so that the fault holds for it.
    virtual std::vector<std::string> wrapper() const { return {}; }
};

// Every folder from the data folder down to the puzzle's. Root writes through permissions, so
// the program then runs without the capabilities that override them.
class ReadOnlyData : public CommandFault {
public:
    std::optional<std::string> apply(const std::string& data, const std::string& folder) override {
        setModes(data, folder, 0555);
        return std::nullopt;
    }
    void lift(const std::string& data, const std::string& folder) override {
        setModes(data, folder, 0755);
    }
    std::vector<std::string> wrapper() const override {
        if (geteuid() != 0) {
            return {};
        }
        return {"setpriv", "--bounding-set", "-dac_override,-dac_read_search,-fowner"};
    }

private:
    static void setModes(const std::string& data, const std::string& folder, mode_t mode) {
        for (fs::path path = folder; path.string().size() >= data.size();
             path = path.parent_path()) {
            chmod(path.c_str(), mode);
        }
    }
};

// The data folder on a small file system of its own, filled up after the first run. Mounting
// needs root; the mount lives in a namespace of this process and its children.
class FullData : public CommandFault {
public:
    ~FullData() override {
        if (!mounted_.empty()) {
            umount2(mounted_.c_str(), MNT_DETACH);
        }
    }
    std::optional<std::string> prepare(const std::string& data) override {
        fs::create_directories(data);
        if (geteuid() != 0 || unshare(CLONE_NEWNS) != 0 ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", data.c_str(), "tmpfs", 0, "size=256k") != 0) {
            return "a small file system cannot be mounted here (" + std::string(strerror(errno)) +
                   "); the write hook's tests stand in";
        }
        mounted_ = data;
        return std::nullopt;
    }
    std::optional<std::string> apply(const std::string& data, const std::string&) override {
        std::ofstream filler(data + "/filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size())) {
        }
        return std::nullopt;
    }
    void lift(const std::string& data, const std::string&) override {
        fs::remove(data + "/filler");
    }

private:
    std::string mounted_;
};

// The family folder moved out of the data folder, a link to it in its place.
class LinkedFamily : public CommandFault {
public:
    std::optional<std::string> apply(const std::string&, const std::string& folder) override {
        const std::string family = fs::path(folder).parent_path().string();
        fs::rename(family, outside_.file("family"));
        fs::create_directory_symlink(outside_.file("family"), family);
        return std::nullopt;
    }
    void lift(const std::string&, const std::string& folder) override {
        const std::string family = fs::path(folder).parent_path().string();
        fs::remove(family);
        fs::rename(outside_.file("family"), family);
    }

private:
    TempDir outside_;
};

struct CommandFaultCase {
    const char* name;
    std::function<std::unique_ptr<CommandFault>()> make;
};

const CommandFaultCase kCommandFaults[] = {
    {"ReadOnly", [] { return std::make_unique<ReadOnlyData>(); }},
    {"Full", [] { return std::make_unique<FullData>(); }},
    {"LinkedFamily", [] { return std::make_unique<LinkedFamily>(); }},
};

struct Output {
    std::vector<json> states;
    std::vector<std::string> toasts;
    std::vector<std::string> failedFiles;
    std::vector<std::string> reasons;
};

Output parse(const ProgramRun& run) {
    Output output;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
        const json parsed = json::parse(line);
        if (parsed.contains("state")) {
            output.states.push_back(parsed["state"]);
        } else if (parsed.value("event", "") == "toast") {
            output.toasts.push_back(parsed["text"]);
        } else if (parsed.value("event", "") == "saveFailed") {
            output.failedFiles.push_back(parsed["file"]);
            output.reasons.push_back(parsed["reason"]);
        }
    }
    return output;
}

class SaveFailureCommandTest : public ::testing::TestWithParam<CommandFaultCase> {
protected:
    SaveFailureCommandTest() {
        testing_support::writeFile(dir.file("source/caf.xml"),
                                   testing_support::makePuzzleXml(spec));
    }
    ~SaveFailureCommandTest() override {
        if (applied_) {
            fault_->lift(data(), folder());
        }
    }

    std::string data() const { return dir.file("data"); }
    std::string folder() const {
        return testing_support::puzzleFolderIn(data() + "/", spec.puzzleId());
    }
    std::string file(const std::string& name) const { return folder() + "/" + name; }

    ProgramRun run(const std::string& command, const std::string& script,
                   std::vector<std::string> extra = {}) {
        testing_support::writeFile(dir.file("script.txt"), script);
        std::vector<std::string> words = applied_ ? fault_->wrapper() : std::vector<std::string>{};
        const std::vector<std::string> tessera = testing_support::tesseraCommand();
        words.insert(words.end(), tessera.begin(), tessera.end());
        words.insert(words.end(), {command, "--data", data(), "--script", dir.file("script.txt")});
        words.insert(words.end(), extra.begin(), extra.end());
        words.push_back(dir.file("source"));
        return testing_support::runCommand(words);
    }

    // The progress of a first run, saved; then the fault, unless it cannot be made here.
    void SetUp() override {
        if (auto reason = fault_->prepare(data())) {
            GTEST_SKIP() << *reason;
        }
        const ProgramRun first = run("model", "paint 0 0 0\nclose\nstate\n");
        ASSERT_EQ(first.status, 0) << first.errors;
        saved_ = parse(first).states.at(0);
        onDisk_ = filesOnDisk();
        fault_->apply(data(), folder());
        applied_ = true;
    }

    // Runs the program while the fault lasts, and checks it changed nothing in the folder.
    ProgramRun runUnderTheFault(const std::string& command, const std::string& script,
                                std::vector<std::string> extra = {}) {
        const ProgramRun result = run(command, script, std::move(extra));
        EXPECT_EQ(filesOnDisk(), onDisk_);
        fault_->lift(data(), folder());
        applied_ = false;
        EXPECT_EQ(result.status, kProgressNotSaved) << result.errors;
        return result;
    }

    std::map<std::string, std::string> filesOnDisk() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(folder())) {
            files[entry.path().filename().string()] =
                testing_support::readFile(entry.path().string());
        }
        return files;
    }

    TempDir dir;
    testing_support::PuzzleSpec spec = testing_support::puzzleOfSingleCells({"111", "111"});
    std::unique_ptr<CommandFault> fault_ = GetParam().make();
    bool applied_ = false;
    json saved_;
    std::map<std::string, std::string> onDisk_;
};

}  // namespace

TEST_P(SaveFailureCommandTest, TheScriptRunsToItsEndAndNamesEachFileThatWasNotSaved) {
    const Output output =
        parse(runUnderTheFault("model", "state\npaint 0 1 0\nclose\npaint 0 2 0\nclose\nstate\n"));
    ASSERT_EQ(output.states.size(), 2u);
    EXPECT_EQ(output.states[0]["cells"], saved_["cells"]);
    EXPECT_EQ(output.states[1]["cells"][0], json::array({0, 0, 0}));
    EXPECT_EQ(output.toasts, std::vector<std::string>{kNotSavedToast});
    EXPECT_EQ(output.failedFiles, (std::vector<std::string>{file("queue.xml"), file("save.xml")}));
    for (const std::string& reason : output.reasons) {
        EXPECT_FALSE(reason.empty());
    }
}

// The whole product behaves the same: the board opens with the progress, and the closings of
// two trips to the background fail once for each of its files.
TEST_P(SaveFailureCommandTest, TheHeadlessProductSaysTheSame) {
    const Output output = parse(runUnderTheFault(
        "run", "frames 2\nstate\nhost background\nhost foreground\nhost background\n",
        {"--size", "360x640"}));
    ASSERT_EQ(output.states.size(), 1u);
    EXPECT_EQ(output.states[0]["cells"], saved_["cells"]);
    EXPECT_EQ(output.toasts, std::vector<std::string>{kNotSavedToast});
    // The history fails too when the opening's automatic marks changed it; each file once.
    std::set<std::string> named(output.failedFiles.begin(), output.failedFiles.end());
    EXPECT_EQ(named.size(), output.failedFiles.size());
    EXPECT_EQ(named.count(file("save.xml")), 1u);
    EXPECT_EQ(named.count(file("gui.xml")), 1u);
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveFailureCommandTest, ::testing::ValuesIn(kCommandFaults),
                         [](const auto& info) { return std::string(info.param.name); });
