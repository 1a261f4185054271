/*
 * Checks that a format string is used only when it holds one plain integer conversion per value.
 * SafeIntegerFormat::format gives an empty result for a string that does not fit, and formatOr
 * then turns to its second format.
 */
#include <gtest/gtest.h>

#include "generic/puzzle/SafeIntegerFormat.h"

TEST(SafeIntegerFormat, AcceptsOnlyIntegerConversionsOnePerValue) {
    const std::vector<int> time = {1, 2, 5};
    struct Case {
        const char* format;
        const char* expected;  // null: refused
    };
    // In the second row %% prints a percent sign and takes no value, so three conversions still
    // meet three values.
    const Case cases[] = {
        {"%d:%02d:%02d", "1:02:05"},
        {"Time %i h %+3d min %-2d s 100%%", "Time 1 h  +2 min 5  s 100%"},
        {"%x%X%o", "125"},
        {"%d:%d", nullptr},        // too few
        {"%d:%d:%d:%d", nullptr},  // too many
        {"%s %d %d", nullptr},     // a string
        {"%n%d%d", nullptr},       // a write
        {"%ld:%d:%d", nullptr},    // a length modifier
        {"%999d:%d:%d", nullptr},  // a huge width
        {"%d:%d:%", nullptr},      // a dangling percent
        {"%*d:%d:%d", nullptr},    // a width argument
    };
    for (const Case& c : cases) {
        auto formatted = SafeIntegerFormat::format(c.format, time);
        if (c.expected) {
            // An assertion, not an expectation: the next line dereferences the result, which must
            // not be empty.
            ASSERT_TRUE(formatted) << c.format;
            EXPECT_EQ(*formatted, c.expected) << c.format;
        } else {
            EXPECT_FALSE(formatted) << c.format;
        }
    }
}

TEST(SafeIntegerFormat, FallsBackWhenTheFormatDoesNotFit) {
    EXPECT_EQ(SafeIntegerFormat::formatOr("Solved in %d:%02d:%02d", "%d:%02d:%02d", {1, 2, 5}),
              "Solved in 1:02:05");
    EXPECT_EQ(SafeIntegerFormat::formatOr("%s", "%d:%02d:%02d", {1, 2, 5}), "1:02:05");
}
