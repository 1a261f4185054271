// The log, with Android's priorities. Lines go to a replaceable sink; the default one is the
// platform's log (PlatformLogSink): stderr in logcat's form on the desktop, the Android log there.
#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogPriority { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6, Fatal = 7 };

using LogSink =
    std::function<void(LogPriority priority, const std::string& tag, const std::string& message)>;

void log(LogPriority priority, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// Installs a sink and returns the one it replaces; an empty sink restores the default.
LogSink setLogSink(LogSink sink);

// The letter logcat shows for a priority ('E' for Error).
char logPriorityLetter(LogPriority priority);

}  // namespace engine
