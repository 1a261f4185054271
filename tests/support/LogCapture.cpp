/*
 * Collects log lines by putting its own sink in place of the current one and restoring that one on
 * destruction. The sink holds a pointer to the capture, so nested captures must end in reverse
 * order, or a sink could outlive its object.
 */
#include "tests/support/LogCapture.h"

namespace testing_support {

LogCapture::LogCapture() {
    previous_ = engine::setLogSink(
        [this](engine::LogPriority priority, const std::string& tag, const std::string& message) {
            lines_.push_back({priority, tag, message});
        });
}

LogCapture::~LogCapture() {
    engine::setLogSink(previous_);
}

bool LogCapture::has(engine::LogPriority priority, const std::string& message) const {
    for (const LogLine& line : lines_) {
        if (line.priority == priority && line.message == message) {
            return true;
        }
    }
    return false;
}

bool LogCapture::contains(const std::string& text) const {
    for (const LogLine& line : lines_) {
        if (line.message.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace testing_support
