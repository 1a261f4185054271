// The one way files are written: the bytes go to a temporary file in the same folder, are
// checked and synced, and the temporary file is renamed over the old one, so a crash, a kill or a
// full disk mid-write leaves the previous file whole.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AtomicFileWriter {
public:
    AtomicFileWriter() = delete;

    // False (and the old file untouched) when any step fails; the reason is logged.
    static bool write(const std::string& path, std::string_view bytes);

    // Test hook standing in for a full disk: a write whose path ends with pathSuffix stops
    // after failAfterBytes bytes with "no space left".
    struct Fault {
        std::string pathSuffix;
        size_t failAfterBytes = 0;
    };
    static void injectFault(std::optional<Fault> fault);
};

}  // namespace engine
