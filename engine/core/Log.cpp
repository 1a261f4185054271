/*
 * Formats printf-style messages and passes them to one process-wide sink, which setLogSink never
 * leaves empty, so log calls it untested.
 */
#include "engine/core/Log.h"

#include <cstdarg>
#include <utility>

#include "engine/base/FormatString.h"
#include "engine/base/NeverDestroyed.h"
#include "engine/core/PlatformLogSink.h"

namespace engine {

namespace {

LogSink& currentSink() {
    static NeverDestroyed<LogSink> sink(PlatformLogSink::write);
    return *sink;
}

}  // namespace

char logPriorityLetter(LogPriority priority) {
    switch (priority) {
        case LogPriority::Verbose:
            return 'V';
        case LogPriority::Debug:
            return 'D';
        case LogPriority::Info:
            return 'I';
        case LogPriority::Warn:
            return 'W';
        case LogPriority::Error:
            return 'E';
        case LogPriority::Fatal:
            return 'F';
    }
    // Reached by a value that is no enumerator, such as 1 cast to LogPriority.
    return '?';
}

void log(LogPriority priority, const char* tag, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string message = formatStringV(format, arguments);
    va_end(arguments);
    // A null tag becomes empty text, since a std::string cannot be built from null.
    currentSink()(priority, tag ? tag : "", message);
}

LogSink setLogSink(LogSink sink) {
    LogSink previous = std::move(currentSink());
    // The slot was just moved from, so it is refilled in both cases.
    currentSink() = sink ? std::move(sink) : LogSink(PlatformLogSink::write);
    return previous;
}

}  // namespace engine
