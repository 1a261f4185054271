/*
 * Walks from a root down to a folder by opening each name relative to the descriptor of the folder
 * before it, so a folder swapped on disk during the walk cannot redirect the steps already taken.
 * The path is first cut into plain names; then one descriptor is traded for the next, and the
 * resulting object owns the last and closes it. Callers combine that descriptor with a bare entry
 * name instead of opening the path again.
 */
#include "engine/core/ConfinedFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

namespace {

constexpr mode_t kFolderMode = 0755;
// O_NOFOLLOW only guards the last component of a path. Since openat is given a single name each
// time, that covers every folder below the root.
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

std::string withoutTrailingSlashes(std::string path) {
    // The size test keeps "/" whole, while "/a//" becomes "/a".
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

bool isLinkAt(int folder, const std::string& name) {
    struct stat status {};
    return ::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISLNK(status.st_mode);
}

// The names of the path below the root, in order; nothing when the path is not inside the root
// or steps out of it.
std::optional<std::vector<std::string>> namesBelow(const std::string& root,
                                                   const std::string& path) {
    // The prefix has to end where a name ends: below /data/app, /data/app/x passes and
    // /data/application does not. Root "/" ends in its own slash, so the next character is not
    // tested.
    if (path.compare(0, root.size(), root) != 0 ||
        (path.size() > root.size() && root != "/" && path[root.size()] != '/')) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    size_t start = root.size();
    while (start < path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) {
            end = path.size();
        }
        std::string name = path.substr(start, end - start);
        if (name == "..") {
            return std::nullopt;
        }
        // The slash after the root and doubled slashes give empty names. Below /r, the path
        // /r/a//./b gives a and b.
        if (!name.empty() && name != ".") {
            names.push_back(std::move(name));
        }
        start = end + 1;
    }
    return names;
}

// Opens one folder below another without following a link, making it first when asked to.
int openBelow(int parent, const std::string& name, bool create) {
    int child = ::openat(parent, name.c_str(), kFolderFlags);
    if (child < 0 && errno == ENOENT && create) {
        // EEXIST is accepted because another process may make the folder between the two calls;
        // the second open still refuses a link or a plain file.
        if (::mkdirat(parent, name.c_str(), kFolderMode) != 0 && errno != EEXIST) {
            return -1;
        }
        child = ::openat(parent, name.c_str(), kFolderFlags);
    }
    return child;
}

}  // namespace

std::string ConfinedFolder::folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string ConfinedFolder::nameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

ConfinedFolder::ConfinedFolder(int descriptor, std::string path)
    : descriptor_(descriptor), path_(std::move(path)) {}

ConfinedFolder::~ConfinedFolder() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

// The source is left with -1, so its destructor closes nothing.
ConfinedFolder::ConfinedFolder(ConfinedFolder&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), path_(std::move(other.path_)) {}

ConfinedFolder& ConfinedFolder::operator=(ConfinedFolder&& other) noexcept {
    if (this != &other) {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
        descriptor_ = std::exchange(other.descriptor_, -1);
        path_ = std::move(other.path_);
    }
    return *this;
}

std::optional<ConfinedFolder> ConfinedFolder::open(const std::string& root, const std::string& path,
                                                   bool create, std::string* reason) {
    const std::string top = withoutTrailingSlashes(root);
    const std::string target = withoutTrailingSlashes(path);
    const auto names = namesBelow(top, target);
    if (!names) {
        *reason = target + " lies outside " + top;
        return std::nullopt;
    }
    int descriptor = ::open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        *reason = std::strerror(errno);
        return std::nullopt;
    }
    ConfinedFolder folder(descriptor, top);
    for (const std::string& name : *names) {
        const int child = openBelow(folder.descriptor_, name, create);
        if (child < 0) {
            // Saved first, because the link test makes a system call that may overwrite errno.
            const int error = errno;
            *reason = isLinkAt(folder.descriptor_, name) ? folder.pathOf(name) + " is a link"
                                                         : std::strerror(error);
            return std::nullopt;
        }
        // The assignment closes the parent's descriptor, which the child no longer needs. The new
        // path is built before that, from the old one.
        folder = ConfinedFolder(child, folder.pathOf(name));
    }
    return folder;
}

std::optional<std::string> ConfinedFolder::refuseLink(const std::string& name) const {
    if (isLinkAt(descriptor_, name)) {
        return pathOf(name) + " is a link";
    }
    return std::nullopt;
}

std::vector<std::string> ConfinedFolder::entryNames() const {
    std::vector<std::string> names;
    // closedir closes the descriptor it works on, so it gets a duplicate. The duplicate shares its
    // read position with descriptor_, hence the rewind: without it a second listing would start
    // where the first ended.
    const int listed = ::dup(descriptor_);
    DIR* folder = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!folder) {
        // A failed fdopendir leaves the duplicate with the caller to close. The result is then an
        // empty list, the same as for an empty folder.
        if (listed >= 0) {
            ::close(listed);
        }
        return names;
    }
    ::rewinddir(folder);
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    }
    ::closedir(folder);
    return names;
}

}  // namespace engine
