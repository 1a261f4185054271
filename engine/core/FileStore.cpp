/*
 * Reads go by plain path and follow links, while changes first choose a root with trustedRootFor
 * and then act below it through ConfinedFolder or AtomicFileWriter. Assets are asked of the host's
 * reader before the search paths are tried. The writable path and the search paths are stored with
 * a closing slash, so names can be appended and prefixes compared directly.
 */
#include "engine/core/FileStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/base/NeverDestroyed.h"
#include "engine/core/AtomicFileWriter.h"
#include "engine/core/ConfinedFolder.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* kLogTag = "FileStore";

std::string withTrailingSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

// stat looks through links, so a link is judged by its target and a dangling one counts as absent.
// The mask drops the permission bits, which would spoil the comparison.
bool statIs(const std::string& path, mode_t kind) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && (status.st_mode & S_IFMT) == kind;
}

// pugixml may hand over one document in several pieces, so each call appends to the text.
class StringWriter : public pugi::xml_writer {
public:
    void write(const void* data, size_t size) override {
        text.append(static_cast<const char*>(data), size);
    }
    std::string text;
};

}  // namespace

FileStore& FileStore::getInstance() {
    static NeverDestroyed<FileStore> store;
    return *store;
}

FileStore::FileStore() {
    const char* temporary = std::getenv("TMPDIR");
    // Until a host sets another folder, this is TMPDIR, or /tmp/ when that is unset.
    writablePath_ = withTrailingSlash(temporary ? temporary : "/tmp");
}

void FileStore::setWritablePath(const std::string& path) {
    writablePath_ = withTrailingSlash(path);
}

bool FileStore::isFileExist(const std::string& path) const {
    return statIs(path, S_IFREG);
}

bool FileStore::isDirectoryExist(const std::string& path) const {
    return statIs(path, S_IFDIR);
}

bool FileStore::isPathExist(const std::string& path) const {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0;
}

std::optional<std::string> FileStore::getStringFromFile(const std::string& path) const {
    // Tested first so that a missing file or a folder returns quietly, without the error logged
    // below.
    if (!isFileExist(path)) {
        return std::nullopt;
    }
    if (readHook_) {
        readHook_(path);
    }
    // The file was there a moment ago: failing now is an error, not a missing file.
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream contents;
    if (stream) {
        contents << stream.rdbuf();
    }
    // Only the state of stream counts. Inserting an empty file sets the fail bit on contents, yet
    // that read is good and returns an empty string.
    if (!stream || stream.bad()) {
        log(LogPriority::Error, kLogTag, "cannot read %s: %s", path.c_str(), std::strerror(errno));
        return std::nullopt;
    }
    return contents.str();
}

void FileStore::addSearchPath(const std::string& folder) {
    searchPaths_.push_back(withTrailingSlash(folder));
}

void FileStore::setSearchPaths(std::vector<std::string> folders) {
    // The folders arrive by value, so passing getSearchPaths() back in survives this clear.
    searchPaths_.clear();
    for (auto& folder : folders) {
        addSearchPath(folder);
    }
}

std::string FileStore::fullPathForFilename(const std::string& name) const {
    if (!name.empty() && name.front() == '/') {
        // An absolute name is never looked up in the search paths, even when it is missing.
        return isFileExist(name) ? name : "";
    }
    for (const std::string& folder : searchPaths_) {
        std::string candidate = folder + name;
        if (isFileExist(candidate)) {
            return candidate;
        }
    }
    return "";
}

std::optional<std::string> FileStore::getAssetData(const std::string& name) const {
    if (assetReader_) {
        // An optional that holds an empty string still counts as found; only nullopt moves on to
        // the search paths.
        if (std::optional<std::string> bytes = assetReader_(name)) {
            return bytes;
        }
    }
    const std::string path = fullPathForFilename(name);
    return path.empty() ? std::nullopt : getStringFromFile(path);
}

std::string FileStore::trustedRootFor(const std::string& path) const {
    // The closing slash keeps the match at the end of a name: with /data/app/, the path
    // /data/app/x matches, but /data/application/x and /data/app itself do not. Callers that pass
    // a folder therefore add a slash first.
    if (path.compare(0, writablePath_.size(), writablePath_) == 0) {
        return writablePath_;
    }
    return ConfinedFolder::folderOf(path);
}

bool FileStore::writeFile(const std::string& path, std::string_view bytes) const {
    return AtomicFileWriter::write(trustedRootFor(path), path, bytes);
}

std::optional<std::string> FileStore::tryWriteFile(const std::string& path,
                                                   std::string_view bytes) const {
    return AtomicFileWriter::tryWrite(trustedRootFor(path), path, bytes);
}

std::string FileStore::xmlText(const pugi::xml_document& document, const char* indent,
                               unsigned flags) {
    StringWriter writer;
    document.save(writer, indent, flags, pugi::encoding_auto);
    // A member is not moved implicitly on return, so this saves a copy of the whole text.
    return std::move(writer.text);
}

bool FileStore::writeXmlDocument(const std::string& path, const pugi::xml_document& document,
                                 const char* indent, unsigned flags) const {
    return writeFile(path, xmlText(document, indent, flags));
}

std::optional<std::string> FileStore::renameFile(const std::string& from,
                                                 const std::string& to) const {
    const std::string folderPath = ConfinedFolder::folderOf(from);
    // Folders are compared as text, so another spelling of the same folder is refused too. Past
    // this point one descriptor serves both names.
    if (ConfinedFolder::folderOf(to) != folderPath) {
        return to + " is not in the folder of " + from;
    }
    std::string reason;
    auto folder = ConfinedFolder::open(trustedRootFor(from), folderPath, false, &reason);
    if (!folder) {
        return reason;
    }
    const std::string fromName = ConfinedFolder::nameOf(from), toName = ConfinedFolder::nameOf(to);
    // Either name being a link stops the rename. A missing name passes: the new one usually is
    // missing, and a missing old one makes renameat fail with its own reason.
    for (const std::string* name : {&fromName, &toName}) {
        if (auto link = folder->refuseLink(*name)) {
            return link;
        }
    }
    if (::renameat(folder->descriptor(), fromName.c_str(), folder->descriptor(), toName.c_str()) !=
        0) {
        return std::string(std::strerror(errno));
    }
    return std::nullopt;
}

// Unlinks by bare name inside the opened folder; the flags of 0 make it refuse a folder.
std::optional<std::string> FileStore::removeFile(const std::string& path) const {
    std::string reason;
    auto folder =
        ConfinedFolder::open(trustedRootFor(path), ConfinedFolder::folderOf(path), false, &reason);
    if (!folder) {
        return reason;
    }
    // Removing a link removes only the link, inside the folder.
    if (::unlinkat(folder->descriptor(), ConfinedFolder::nameOf(path).c_str(), 0) != 0) {
        return std::string(std::strerror(errno));
    }
    return std::nullopt;
}

std::optional<std::string> FileStore::createFolders(const std::string& path) const {
    std::string reason;
    // With the added slash, a path outside the writable directory becomes its own root, which has
    // to exist already. Missing folders are thus made only below the writable directory.
    if (!ConfinedFolder::open(trustedRootFor(path + "/"), path, true, &reason)) {
        return reason;
    }
    return std::nullopt;
}

void FileStore::removeStaleTemporaries(const std::string& folder) const {
    std::string ignored;
    // A folder that cannot be opened is skipped, and the reason is dropped.
    if (auto confined =
            ConfinedFolder::open(trustedRootFor(folder + "/"), folder, false, &ignored)) {
        AtomicFileWriter::removeStaleTemporaries(*confined, "");
    }
}

}  // namespace engine
