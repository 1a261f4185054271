// The Android log sink, built against Debian's liblog: each line reaches the Android log at the
// matching priority, with its tag and its text as they are. liblog hands every line to the logger
// set here, as the device's log daemon would receive it.
#include <android/log.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/PlatformLogSink.h"

using engine::LogPriority;
using engine::PlatformLogSink;

namespace {

struct Received {
    int priority;
    std::string tag;
    std::string message;
};

std::vector<Received>& received() {
    static std::vector<Received> lines;
    return lines;
}

void receive(const __android_logger_data* data, const char* message) {
    received().push_back({data->priority, data->tag ? data->tag : "", message});
}

class AndroidLogSinkTest : public ::testing::Test {
protected:
    AndroidLogSinkTest() {
        __android_log_set_logger(receive);
        // liblog drops lines below its minimum, by default below info.
        __android_log_set_minimum_priority(ANDROID_LOG_VERBOSE);
        received().clear();
    }
};

TEST_F(AndroidLogSinkTest, EachPriorityReachesTheMatchingAndroidOneWithItsTag) {
    struct Case {
        LogPriority priority;
        int android;
    };
    const Case cases[] = {
        {LogPriority::Verbose, ANDROID_LOG_VERBOSE}, {LogPriority::Debug, ANDROID_LOG_DEBUG},
        {LogPriority::Info, ANDROID_LOG_INFO},       {LogPriority::Warn, ANDROID_LOG_WARN},
        {LogPriority::Error, ANDROID_LOG_ERROR},     {LogPriority::Fatal, ANDROID_LOG_FATAL}};
    for (const Case& c : cases) {
        received().clear();
        PlatformLogSink::write(c.priority, "tessera", "a line");
        ASSERT_EQ(received().size(), 1u) << static_cast<int>(c.priority);
        EXPECT_EQ(received()[0].priority, c.android) << static_cast<int>(c.priority);
        EXPECT_EQ(received()[0].tag, "tessera");
        EXPECT_EQ(received()[0].message, "a line");
    }
}

TEST_F(AndroidLogSinkTest, TheTextIsWrittenAsItIsNotFormattedAgain) {
    PlatformLogSink::write(LogPriority::Error, "jni", "100% of %s and %n");
    ASSERT_EQ(received().size(), 1u);
    EXPECT_EQ(received()[0].tag, "jni");
    EXPECT_EQ(received()[0].message, "100% of %s and %n");
}

}  // namespace
