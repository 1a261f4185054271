// Records the log lines written while it exists, so tests can assert the system's exact messages.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testing_support {

struct LogLine {
    engine::LogPriority priority;
    std::string tag;
    std::string message;
};

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    // Whether a line with exactly this priority and message was logged.
    bool has(engine::LogPriority priority, const std::string& message) const;
    // Whether any line's message contains the text.
    bool contains(const std::string& text) const;
    void clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
    engine::LogSink previous_;
};

}  // namespace testing_support
