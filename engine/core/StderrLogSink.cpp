// The desktop's platform log: stderr, one "E/tag: message" line per entry.
#include <cstdio>

#include "engine/core/PlatformLogSink.h"

namespace engine {

void PlatformLogSink::write(LogPriority priority, const std::string& tag,
                            const std::string& message) {
    std::fprintf(stderr, "%c/%s: %s\n", logPriorityLetter(priority), tag.c_str(), message.c_str());
}

}  // namespace engine
