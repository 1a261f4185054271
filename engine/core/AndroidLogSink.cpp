// Android's platform log: each line goes to the Android log (logcat) at the matching priority,
// with its tag; stderr there goes nowhere.
#include <android/log.h>

#include "engine/core/PlatformLogSink.h"

namespace engine {

namespace {

android_LogPriority androidPriority(LogPriority priority) {
    switch (priority) {
        case LogPriority::Verbose:
            return ANDROID_LOG_VERBOSE;
        case LogPriority::Debug:
            return ANDROID_LOG_DEBUG;
        case LogPriority::Info:
            return ANDROID_LOG_INFO;
        case LogPriority::Warn:
            return ANDROID_LOG_WARN;
        case LogPriority::Error:
            return ANDROID_LOG_ERROR;
        case LogPriority::Fatal:
            return ANDROID_LOG_FATAL;
    }
    return ANDROID_LOG_UNKNOWN;
}

}  // namespace

void PlatformLogSink::write(LogPriority priority, const std::string& tag,
                            const std::string& message) {
    // Written as it is: the message is already formatted and may hold '%'.
    __android_log_write(androidPriority(priority), tag.c_str(), message.c_str());
}

}  // namespace engine
