// A folder reached from a trusted root one name at a time, never through a link. What is written,
// renamed or removed through it stays inside the root even when a folder or a file below the
// root has been replaced by a link to somewhere else.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

class ConfinedFolder {
public:
    // The folder at path, which lies inside root (itself trusted as it is, links and all); with
    // create, the folders missing on the way are made. Nothing, and the reason, when a name on
    // the way is a link or cannot be opened as a folder.
    static std::optional<ConfinedFolder> open(const std::string& root, const std::string& path,
                                              bool create, std::string* reason);

    ~ConfinedFolder();
    ConfinedFolder(ConfinedFolder&& other) noexcept;
    ConfinedFolder& operator=(ConfinedFolder&& other) noexcept;
    ConfinedFolder(const ConfinedFolder&) = delete;
    ConfinedFolder& operator=(const ConfinedFolder&) = delete;

    // The parts of a file's path: its folder ("." for a bare name) and its own name.
    static std::string folderOf(const std::string& path);
    static std::string nameOf(const std::string& path);

    int descriptor() const { return descriptor_; }
    const std::string& path() const { return path_; }
    std::string pathOf(const std::string& name) const { return path_ + "/" + name; }

    // The reason for refusing the entry when it is a link; nothing otherwise (also when missing).
    std::optional<std::string> refuseLink(const std::string& name) const;
    std::vector<std::string> entryNames() const;

private:
    ConfinedFolder(int descriptor, std::string path);

    int descriptor_ = -1;
    std::string path_;
};

}  // namespace engine
