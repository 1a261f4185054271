// Where log lines go unless a sink is installed: the platform's own log. The build chooses one
// implementation for its target: StderrLogSink.cpp on the desktop ("E/tag: message" lines on
// stderr, as logcat shows them), AndroidLogSink.cpp on Android (the Android log).
#pragma once

#include <string>

#include "engine/core/Log.h"

namespace engine {

class PlatformLogSink {
public:
    PlatformLogSink() = delete;

    static void write(LogPriority priority, const std::string& tag, const std::string& message);
};

}  // namespace engine
