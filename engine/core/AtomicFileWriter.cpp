#include "engine/core/AtomicFileWriter.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <random>

#include "engine/base/NeverDestroyed.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* kLogTag = "FileStore";
// A temporary is named "<file>.tmp-<process id>-<six letters or digits>".
constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr size_t kUniqueLength = 6;
constexpr int kNameAttempts = 100;
constexpr mode_t kFileMode = 0644;

std::optional<AtomicFileWriter::Fault>& injectedFault() {
    static NeverDestroyed<std::optional<AtomicFileWriter::Fault>> fault;
    return *fault;
}

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string reasonOf(int error) {
    return std::strerror(error);
}

// How many bytes the injected fault lets through for this path; all of them without a fault.
size_t writableBytes(const std::string& path, size_t requested) {
    const auto& fault = injectedFault();
    if (!fault || !endsWith(path, fault->pathSuffix)) {
        return requested;
    }
    return std::min(requested, fault->failAfterBytes);
}

bool writeAll(int descriptor, const std::string& path, std::string_view bytes) {
    const size_t allowed = writableBytes(path, bytes.size());
    size_t written = 0;
    while (written < allowed) {
        ssize_t result = ::write(descriptor, bytes.data() + written, allowed - written);
        if (result < 0 && errno == EINTR) {
            continue;
        }
        if (result <= 0) {
            return false;
        }
        written += static_cast<size_t>(result);
    }
    if (allowed < bytes.size()) {
        errno = ENOSPC;
        return false;
    }
    return true;
}

// The written file must hold exactly the bytes asked for before it may replace the old one.
bool hasSize(int descriptor, size_t expected) {
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 && static_cast<size_t>(status.st_size) == expected;
}

std::string uniqueLetters() {
    static constexpr std::string_view kLetters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, kLetters.size() - 1);
    std::string letters;
    for (size_t i = 0; i < kUniqueLength; ++i) {
        letters += kLetters[pick(random)];
    }
    return letters;
}

bool isUniquePart(std::string_view text) {
    return text.size() == kUniqueLength &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isalnum(c) != 0; });
}

bool isDecimal(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(c) != 0; });
}

struct TemporaryName {
    std::string target;
    // Nothing for a temporary of the earlier naming, which did not say whose it was.
    std::optional<pid_t> writer;
};

std::optional<TemporaryName> parseTemporary(const std::string& entry) {
    const size_t mark = entry.rfind(kTemporaryMark);
    if (mark == std::string::npos || mark == 0) {
        return std::nullopt;
    }
    const std::string_view rest = std::string_view(entry).substr(mark + kTemporaryMark.size());
    TemporaryName name{entry.substr(0, mark), std::nullopt};
    if (isUniquePart(rest)) {
        return name;
    }
    const size_t dash = rest.find('-');
    if (dash == std::string_view::npos || !isDecimal(rest.substr(0, dash)) ||
        !isUniquePart(rest.substr(dash + 1))) {
        return std::nullopt;
    }
    name.writer = static_cast<pid_t>(std::stol(std::string(rest.substr(0, dash))));
    return name;
}

// One thread writes in this process, so a temporary of its own is never being written while it
// looks; one of another process is while that process lives.
bool isStale(const TemporaryName& name) {
    if (!name.writer || *name.writer == ::getpid()) {
        return true;
    }
    return ::kill(*name.writer, 0) != 0 && errno == ESRCH;
}

// Creates a fresh temporary for the file in the folder; its descriptor, or -1 with errno set.
int createTemporary(const ConfinedFolder& folder, const std::string& name, std::string* temporary) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        *temporary =
            name + std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" + uniqueLetters();
        const int descriptor =
            ::openat(folder.descriptor(), temporary->c_str(),
                     O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode);
        if (descriptor >= 0 || errno != EEXIST) {
            return descriptor;
        }
    }
    return -1;
}

// Writes the bytes into the new temporary; false with errno set.
bool fillTemporary(int descriptor, const std::string& path, std::string_view bytes) {
    if (!writeAll(descriptor, path, bytes) || ::fsync(descriptor) != 0) {
        return false;
    }
    if (!hasSize(descriptor, bytes.size())) {
        errno = EIO;
        return false;
    }
    // The creation mode went through the umask; give it the usual permissions of a data file.
    ::fchmod(descriptor, kFileMode);
    return true;
}

// Fills and closes the temporary, then renames it over the file; false with errno set.
bool commitTemporary(const ConfinedFolder& folder, int descriptor, const std::string& temporary,
                     const std::string& name, const std::string& path, std::string_view bytes) {
    const bool filled = fillTemporary(descriptor, path, bytes);
    const int fillError = errno;
    if (::close(descriptor) != 0) {
        return false;
    }
    if (!filled) {
        errno = fillError;
        return false;
    }
    return ::renameat(folder.descriptor(), temporary.c_str(), folder.descriptor(), name.c_str()) ==
           0;
}

}  // namespace

std::optional<std::string> AtomicFileWriter::tryWrite(const std::string& root,
                                                      const std::string& path,
                                                      std::string_view bytes) {
    const std::string name = ConfinedFolder::nameOf(path);
    std::string reason;
    auto folder = ConfinedFolder::open(root, ConfinedFolder::folderOf(path), false, &reason);
    if (!folder) {
        return reason;
    }
    // Renaming over a link would not write through it, but the link is refused all the same:
    // the file is not where it seems to be.
    if (auto link = folder->refuseLink(name)) {
        return link;
    }
    std::string temporary;
    const int descriptor = createTemporary(*folder, name, &temporary);
    if (descriptor < 0) {
        return reasonOf(errno);
    }
    if (!commitTemporary(*folder, descriptor, temporary, name, path, bytes)) {
        const int error = errno;
        ::unlinkat(folder->descriptor(), temporary.c_str(), 0);
        return reasonOf(error);
    }
    ::fsync(folder->descriptor());
    removeStaleTemporaries(*folder, name);
    return std::nullopt;
}

bool AtomicFileWriter::write(const std::string& root, const std::string& path,
                             std::string_view bytes) {
    const auto reason = tryWrite(root, path, bytes);
    if (reason) {
        log(LogPriority::Error, kLogTag, "cannot write %s: %s", path.c_str(), reason->c_str());
    }
    return !reason;
}

void AtomicFileWriter::removeStaleTemporaries(const ConfinedFolder& folder, std::string_view name) {
    for (const std::string& entry : folder.entryNames()) {
        const auto temporary = parseTemporary(entry);
        if (temporary && (name.empty() || temporary->target == name) && isStale(*temporary)) {
            ::unlinkat(folder.descriptor(), entry.c_str(), 0);
        }
    }
}

void AtomicFileWriter::injectFault(std::optional<Fault> fault) {
    injectedFault() = std::move(fault);
}

}  // namespace engine
