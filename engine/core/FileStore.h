// The file system as the system sees it: the writable directory, existence tests, whole-file
// reads, asset search paths, and writes that all go through AtomicFileWriter. Below the
// writable directory nothing that changes a file follows a link (ConfinedFolder), so that what
// the system writes, renames or removes stays inside it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "engine/base/NeverDestroyed.h"

namespace engine {

class FileStore {
public:
    static FileStore& getInstance();

    // Always ends with '/'.
    const std::string& getWritablePath() const { return writablePath_; }
    void setWritablePath(const std::string& path);

    // A regular file (or a link to one) exists at the path.
    bool isFileExist(const std::string& path) const;
    bool isDirectoryExist(const std::string& path) const;
    // Anything is there: a file, a folder, or another kind of entry.
    bool isPathExist(const std::string& path) const;
    // The whole file, or nothing when it cannot be read (missing, a folder, no permission); a
    // file that exists but cannot be read is logged.
    std::optional<std::string> getStringFromFile(const std::string& path) const;
    // Test hook: runs between the existence test and the read of every file read, so that a test
    // can take the file away in between. An empty hook removes it.
    using ReadHook = std::function<void(const std::string& path)>;
    void setReadHook(ReadHook hook) { readHook_ = std::move(hook); }

    // Assets (fonts, images) are looked up in the search paths, in order.
    void addSearchPath(const std::string& folder);
    void setSearchPaths(std::vector<std::string> folders);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
    // An absolute path that exists is returned as it is; otherwise the first search path that
    // holds the name; "" when none does.
    std::string fullPathForFilename(const std::string& name) const;
    // A host that keeps the assets itself (in an application package) reads them: its reader is
    // asked first, the search paths after it. Empty: the reader has no such asset.
    using AssetReader = std::function<std::optional<std::string>(const std::string& name)>;
    void setAssetReader(AssetReader reader) { assetReader_ = std::move(reader); }
    // The asset's bytes; empty when neither the reader nor a search path has it.
    std::optional<std::string> getAssetData(const std::string& name) const;

    // False, with the reason logged, when the file cannot be written.
    bool writeFile(const std::string& path, std::string_view bytes) const;
    // The reason when the file cannot be written; nothing is logged.
    std::optional<std::string> tryWriteFile(const std::string& path, std::string_view bytes) const;
    // Serialises into memory first: the DOM's own file saving can report success after a short
    // write on a full disk.
    bool writeXmlDocument(const std::string& path, const pugi::xml_document& document,
                          const char* indent, unsigned flags) const;
    static std::string xmlText(const pugi::xml_document& document, const char* indent,
                               unsigned flags);

    // Each gives the reason when it cannot be done. A rename stays in one folder and replaces
    // the file it is given as the new name.
    std::optional<std::string> renameFile(const std::string& from, const std::string& to) const;
    std::optional<std::string> removeFile(const std::string& path) const;
    // Makes the folders of the path that are missing.
    std::optional<std::string> createFolders(const std::string& path) const;
    // Removes the temporaries of the atomic writer in the folder that no running process writes.
    void removeStaleTemporaries(const std::string& folder) const;

private:
    friend class NeverDestroyed<FileStore>;
    FileStore();

    // The folder trusted as it is for the path: the writable directory for what lies inside it,
    // otherwise the path's own folder.
    std::string trustedRootFor(const std::string& path) const;

    std::string writablePath_;
    std::vector<std::string> searchPaths_;
    ReadHook readHook_;
    AssetReader assetReader_;
};

}  // namespace engine
