// The one way files are written: the bytes go to a temporary file in the same folder, are
// checked and synced, and the temporary file is renamed over the old one, so a crash, a kill or a
// full disk mid-write leaves the previous file whole. The folder is reached from a trusted root
// without following a link, and a temporary's name says which process made it, so that one left
// by a killed writer can be told from one being written and removed.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ConfinedFolder.h"

namespace engine {

class AtomicFileWriter {
public:
    AtomicFileWriter() = delete;

    // Writes the file at path, inside root; the reason when any step fails (the old file is then
    // untouched). Nothing is logged: the caller decides how often a failure is told.
    static std::optional<std::string> tryWrite(const std::string& root, const std::string& path,
                                               std::string_view bytes);
    // The same, with the reason logged; false on failure.
    static bool write(const std::string& root, const std::string& path, std::string_view bytes);

    // Removes the temporaries in the folder that no running process is writing: those of the
    // file named, or of every file when name is empty.
    static void removeStaleTemporaries(const ConfinedFolder& folder, std::string_view name);

    // Test hook standing in for a full disk: a write whose path ends with pathSuffix stops
    // after failAfterBytes bytes with "no space left".
    struct Fault {
        std::string pathSuffix;
        size_t failAfterBytes = 0;
    };
    static void injectFault(std::optional<Fault> fault);
};

}  // namespace engine
