/*
 * Checks that a union is the smallest rectangle around both, with a positive size.
 */
#include "engine/base/Rect.h"

#include <gtest/gtest.h>

namespace {

using engine::Rect;

TEST(RectTest, AUnionHoldsBothWhateverTheSignsOfTheirSizes) {
    const struct {
        const char* what;
        Rect a, b, expected;
    } cases[] = {
        {"apart", Rect(0, 0, 2, 2), Rect(5, 6, 1, 1), Rect(0, 0, 6, 7)},
        {"one inside the other", Rect(0, 0, 10, 10), Rect(2, 2, 1, 1), Rect(0, 0, 10, 10)},
        {"negative sizes", Rect(4, 4, -2, -3), Rect(6, 1, -1, 1), Rect(2, 1, 4, 3)},
        {"with itself, made positive", Rect(3, 3, -3, -1), Rect(3, 3, -3, -1), Rect(0, 2, 3, 1)},
    };
    // For the negative sizes, a covers x 2 to 4 and y 1 to 4, b x 5 to 6 and y 1 to 2: together
    // (2, 1, 4, 3).
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.unionWith(c.b), c.expected) << c.what;
    }
}

}  // namespace
