/*
 * Keeps a map from file path to what is wrong with that file, and sends each write through
 * attemptWrite(), which consults and updates it. A failed write leaves its bytes in the map;
 * retryPendingWrites() sends them through attemptWrite() again, and success erases the entry. A
 * run of failures lasts as long as one entry is failing, and markFailing() and markWritten()
 * detect its two ends.
 */
#include "generic/model/ProgressFiles.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/NeverDestroyed.h"
#include "engine/base/StringObject.h"
#include "engine/core/FileStore.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "generic/model/LoadedPuzzleContext.h"
#include "generic/model/Notifications.h"

using engine::FileStore;
using engine::LogPriority;
using engine::NotificationCenter;

namespace {

// A held file has no pending bytes: hold() drops them, and attemptWrite() refuses a held file
// before it would store new ones.
struct FileState {
    bool failing = false;
    std::string reason;
    // The bytes of the failed write, waiting for the next save point.
    std::optional<std::string> pending;
    // Why nothing may be written in the file's place.
    std::optional<std::string> held;
};

std::map<std::string, FileState>& files() {
    static engine::NeverDestroyed<std::map<std::string, FileState>> states;
    return *states;
}

const char* logTag() {
    return LoadedPuzzleContext::get().getLogTag();
}

// True for subfolders too. The folder must come without a trailing slash: "a/b" contains
// "a/b/save" but not "a/bc/save", because the character after the prefix has to be the slash. The
// size test comes first so that this character exists.
bool isInFolder(const std::string& path, const std::string& folder) {
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
           path[folder.size()] == '/';
}

void markFailing(const std::string& path, const std::string& reason) {
    FileState& state = files()[path];
    if (state.failing) {
        return;
    }
    // Asked before this file is marked, otherwise the file would count itself and no run would
    // ever seem to start.
    const bool runStarts = !ProgressFiles::hasFailures();
    state.failing = true;
    state.reason = reason;
    engine::log(LogPriority::Error, logTag(), "cannot write %s: %s", path.c_str(), reason.c_str());
    NotificationCenter& center = NotificationCenter::shared();
    if (runStarts) {
        center.postNotification(NOTIFY_PROGRESS_NOT_SAVED);
    }
    center.postNotification(NOTIFY_PROGRESS_WRITE_FAILED, engine::StringObject::create(path));
}

void markWritten(const std::string& path) {
    auto found = files().find(path);
    if (found == files().end()) {
        return;
    }
    // Read before the entry is erased. An entry that was merely held or pending-free goes
    // silently; the end of a run is posted only when the last failing file is written.
    const bool wasFailing = found->second.failing;
    files().erase(found);
    if (wasFailing && !ProgressFiles::hasFailures()) {
        NotificationCenter::shared().postNotification(NOTIFY_PROGRESS_SAVED_AGAIN);
    }
}

bool attemptWrite(const std::string& path, const std::string& bytes) {
    auto found = files().find(path);
    if (found != files().end() && found->second.held) {
        markFailing(path, *found->second.held);
        return false;
    }
    if (auto reason = FileStore::getInstance().tryWriteFile(path, bytes)) {
        // Newer bytes replace older ones, so a retry writes the latest state that failed.
        files()[path].pending = bytes;
        markFailing(path, *reason);
        return false;
    }
    markWritten(path);
    return true;
}

}  // namespace

bool ProgressFiles::write(const std::string& path, const pugi::xml_document& document) {
    return attemptWrite(path, FileStore::xmlText(document, "\t", pugi::format_indent));
}

void ProgressFiles::retryPendingWrites() {
    // The bytes are copied out first because attemptWrite() erases the entry of a file it writes,
    // which would break a loop running over the map itself.
    std::vector<std::pair<std::string, std::string>> waiting;
    for (const auto& [path, state] : files()) {
        if (state.pending) {
            waiting.emplace_back(path, *state.pending);
        }
    }
    for (const auto& [path, bytes] : waiting) {
        attemptWrite(path, bytes);
    }
}

void ProgressFiles::prepareFolder(const std::string& folder) {
    retryPendingWrites();
    // The failing mark stays although the bytes are dropped: the file counts as failed until a
    // write of it succeeds.
    for (auto& [path, state] : files()) {
        if (isInFolder(path, folder)) {
            state.pending.reset();
            state.held.reset();
        }
    }
    FileStore::getInstance().removeStaleTemporaries(folder);
}

bool ProgressFiles::setAside(const std::string& path) {
    const std::string kept = path + kUnreadableSuffix;
    const auto reason = FileStore::getInstance().renameFile(path, kept);
    if (!reason) {
        engine::log(LogPriority::Error, logTag(), "%s cannot be read; it is kept as %s",
                    path.c_str(), kept.c_str());
        return true;
    }
    engine::log(LogPriority::Error, logTag(),
                "%s cannot be read and cannot be kept as %s: %s; nothing is written in its place",
                path.c_str(), kept.c_str(), reason->c_str());
    hold(path, "the unreadable file in its place could not be set aside");
    return false;
}

// Holding does not mark the file as failing; the first attempt to write it does, with this reason.
void ProgressFiles::hold(const std::string& path, const std::string& reason) {
    FileState& state = files()[path];
    state.held = reason;
    state.pending.reset();
}

bool ProgressFiles::hasFailures() {
    for (const auto& [path, state] : files()) {
        if (state.failing) {
            return true;
        }
    }
    return false;
}

std::string ProgressFiles::getFailureReason(const std::string& path) {
    auto found = files().find(path);
    return found != files().end() && found->second.failing ? found->second.reason : "";
}

void ProgressFiles::reset() {
    files().clear();
}
