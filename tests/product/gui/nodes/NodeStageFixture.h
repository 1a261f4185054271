// A running stage for the region display nodes: a window 640 points wide, so that the graphics
// zoom factor (window width over the phone's 320) is 2 whichever test computes it first and line
// widths scaled by it stay measurable, a phone host, and helpers that fill rectangles and test
// pixels of the frame read back.
#pragma once

#include <gtest/gtest.h>

#include "engine/base/Color3B.h"
#include "engine/base/Color4F.h"
#include "engine/base/Rect.h"
#include "engine/render/DrawPrimitives.h"
#include "tests/support/puzzle/RecordingHostServices.h"
#include "tests/support/stage/StageFixture.h"

namespace testing_support {

constexpr float kNodeWindowWidth = 640;
constexpr float kNodeWindowHeight = 96;

constexpr engine::Pixel kRedPixel{255, 0, 0, 255};

class NodeStageFixture : public StageFixture {
protected:
    NodeStageFixture() : StageFixture(engine::Size(kNodeWindowWidth, kNodeWindowHeight)) {}

    // How many pixels of the rectangle (GL coordinates, ends excluded) have the colour.
    static int countColor(const engine::Image& frame, int x0, int y0, int x1, int y1,
                          const engine::Pixel& color) {
        return countPixels(frame, x0, y0, x1, y1,
                           [&](const engine::Pixel& p) { return p == color; });
    }
    static int countNotBlack(const engine::Image& frame, int x0, int y0, int x1, int y1) {
        return countPixels(frame, x0, y0, x1, y1,
                           [](const engine::Pixel& p) { return !(p == kBlack); });
    }
    static int countNotBlack(const engine::Image& frame) {
        return countNotBlack(frame, 0, 0, frame.getWidth(), frame.getHeight());
    }
    // The colour channels within one step of the expected (blending leaves alpha below 255).
    static bool rgbNear(const engine::Pixel& p, const engine::Color3B& expected) {
        auto near = [](int a, int b) { return a - b <= 1 && b - a <= 1; };
        return near(p.r, expected.r) && near(p.g, expected.g) && near(p.b, expected.b);
    }

private:
    InstalledRecordingHost host_;
};

// Fills the rectangle in the current node's coordinates.
inline void fillRect(const engine::Rect& r, const engine::Color4F& color) {
    const engine::Point corners[] = {{r.getMinX(), r.getMinY()},
                                     {r.getMinX(), r.getMaxY()},
                                     {r.getMaxX(), r.getMaxY()},
                                     {r.getMaxX(), r.getMinY()}};
    engine::drawSolidPoly(corners, 4, color);
}

}  // namespace testing_support
