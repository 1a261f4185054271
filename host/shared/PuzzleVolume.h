// The puzzles a host on this machine was given (the `tessera` command's, the web page's bundled
// volume), put where a host puts puzzle files: each caf.xml is copied into its puzzle's folder
// under the writable directory, named by the identifier read from it.
#pragma once

#include <optional>
#include <string>
#include <vector>

class PuzzleVolume {
public:
    static constexpr const char* kVolumeId = "volume";

    // Installs every puzzle (a caf.xml, or a folder holding one); on failure, the message.
    std::optional<std::string> install(const std::vector<std::string>& paths);

    const std::vector<std::string>& getPuzzleIds() const { return puzzleIds_; }
    int size() const { return static_cast<int>(puzzleIds_.size()); }
    // Loads the puzzle at the index as the host names it.
    void load(int index) const;

private:
    std::optional<std::string> installOne(const std::string& path);

    std::vector<std::string> puzzleIds_;
};
