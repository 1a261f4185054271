#include "engine/core/AtomicFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/base/NeverDestroyed.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* kLogTag = "FileStore";

std::optional<AtomicFileWriter::Fault>& injectedFault() {
    static NeverDestroyed<std::optional<AtomicFileWriter::Fault>> fault;
    return *fault;
}

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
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

std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

void syncFolder(const std::string& folder) {
    int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

bool fail(const std::string& path, const std::string& temporary, int descriptor) {
    const int error = errno;
    if (descriptor >= 0) {
        ::close(descriptor);
    }
    if (!temporary.empty()) {
        ::unlink(temporary.c_str());
    }
    log(LogPriority::Error, kLogTag, "cannot write %s: %s", path.c_str(), std::strerror(error));
    return false;
}

}  // namespace

bool AtomicFileWriter::write(const std::string& path, std::string_view bytes) {
    std::string temporary = path + ".tmp-XXXXXX";
    int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) {
        return fail(path, "", -1);
    }
    if (!writeAll(descriptor, path, bytes) || ::fsync(descriptor) != 0) {
        return fail(path, temporary, descriptor);
    }
    if (!hasSize(descriptor, bytes.size())) {
        errno = EIO;
        return fail(path, temporary, descriptor);
    }
    // mkstemp makes the file private; give it the usual permissions of a data file.
    ::fchmod(descriptor, 0644);
    if (::close(descriptor) != 0) {
        return fail(path, temporary, -1);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        return fail(path, temporary, -1);
    }
    syncFolder(folderOf(path));
    return true;
}

void AtomicFileWriter::injectFault(std::optional<Fault> fault) {
    injectedFault() = std::move(fault);
}

}  // namespace engine
