// The square precision-cursor mark.
#include "product/gui/VTRgnSquareCursor.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/Color4F.h"
#include "engine/render/DrawPrimitives.h"
#include "generic/gui/VTGenGuiDrawing.h"
#include "generic/gui/VTGenGuiUtils.h"

namespace {

constexpr engine::Color3B kCursorColor(175, 86, 137);
// The line: 3 points times the total scale but at least 3, halved, times the zoom factor, and
// never wider than 7.
constexpr float kBaseLineWidth = 3;
constexpr float kMaxLineWidth = 7;
// The corner dots, relative to the line width.
constexpr float kCornerDotRatio = 1.8f;

}  // namespace

VTRgnSquareCursor* VTRgnSquareCursor::create(const engine::Rect& frame) {
    return engine::createObject<VTRgnSquareCursor>(frame);
}

bool VTRgnSquareCursor::init(const engine::Rect& frame) {
    if (!VTGenGuiCursor::init()) {
        return false;
    }
    frame_ = frame;
    showAim_ = false;
    cursorColor_ = kCursorColor;
    return true;
}

void VTRgnSquareCursor::draw() {
    if (!showAim_) {
        return;
    }
    // The scale of the cursor and all its ancestors (nodes are not rotated).
    const float scale = nodeToWorldTransform().a;
    const float lineWidth =
        std::min(kMaxLineWidth, std::max(kBaseLineWidth * scale, kBaseLineWidth) / 2 *
                                    VTGenGuiUtils::getZoomFactor());
    engine::setLineWidth(lineWidth);
    const engine::Color4F color(cursorColor_, 1);
    engine::setDrawColor(color);

    // The inset comes from the width on both axes; halves round away from zero.
    const float inset = std::round(frame_.size.width / 4);
    const float x0 = std::round(frame_.getMinX() + inset);
    const float y0 = std::round(frame_.getMinY() + inset);
    const float x1 = std::round(frame_.getMaxX() - inset);
    const float y1 = std::round(frame_.getMaxY() - inset);
    const std::array<engine::Point, 4> corners{{{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}}};
    engine::drawPoly(corners.data(), corners.size(), true);
    drawOctoPoints(corners.data(), corners.size(), lineWidth / kCornerDotRatio, color);
}
