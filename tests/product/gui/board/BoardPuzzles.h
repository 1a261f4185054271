// Small puzzles for the board view tests, drawn as text: each character of the region map names
// a region, and every region takes the colour the table gives its character.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/base/Color3B.h"
#include "engine/base/Point.h"
#include "engine/render/Image.h"
#include "tests/support/PuzzleXml.h"

namespace board_tests {

inline testing_support::PuzzleSpec regionPuzzle(const std::vector<std::string>& map,
                                                const std::map<char, int>& colors,
                                                std::vector<int> palette = {0xFFFFFF, 0xD8344A}) {
    testing_support::PuzzleSpec spec;
    spec.height = static_cast<int>(map.size());
    spec.width = static_cast<int>(map.front().size());
    spec.palette = std::move(palette);
    std::map<char, size_t> regionOf;
    for (int row = 0; row < spec.height; ++row) {
        for (int col = 0; col < spec.width; ++col) {
            const char name = map[static_cast<size_t>(row)][static_cast<size_t>(col)];
            auto [found, added] = regionOf.emplace(name, spec.regions.size());
            if (added) {
                spec.regions.push_back(
                    {static_cast<int>(spec.regions.size()), colors.at(name), {}});
            }
            spec.regions[found->second].cells.emplace_back(col, row);
        }
    }
    return spec;
}

// The colour channels within a few steps of the expected (sampling and blending round).
inline bool near(const engine::Pixel& pixel, const engine::Color3B& expected, int tolerance = 3) {
    auto close = [tolerance](int a, int b) { return a - b <= tolerance && b - a <= tolerance; };
    return close(pixel.r, expected.r) && close(pixel.g, expected.g) && close(pixel.b, expected.b);
}

inline bool isDark(const engine::Pixel& pixel) {
    return pixel.r < 100 && pixel.g < 100 && pixel.b < 100;
}

// Board points come back through the scene's transforms: equal to a hundredth of a point.
#define EXPECT_POINT_NEAR(actual, expected)                 \
    do {                                                    \
        const engine::Point actualPoint = (actual);         \
        const engine::Point expectedPoint = (expected);     \
        EXPECT_NEAR(actualPoint.x, expectedPoint.x, 0.01f); \
        EXPECT_NEAR(actualPoint.y, expectedPoint.y, 0.01f); \
    } while (false)

}  // namespace board_tests
