/*
 * Places a board by plain arithmetic on sizes and points, keeping no state between calls.
 */
#include "generic/gui/PanLimits.h"

#include <algorithm>

using engine::Point;
using engine::Rect;
using engine::Size;

Point limitPanPosition(const Point& position, const Size& scaled, const Rect& area, float margin) {
    const float width = area.size.width;
    const float height = area.size.height;
    const float m = std::min(std::max(margin, (width - scaled.width) / 2),
                             std::max(margin, (height - scaled.height) / 2));
    const Point inArea = position - area.origin;
    // In an area at zero and 320 wide, a board scaled to 500 with m = 20 keeps x between 320 - 500
    // - 20 = -200 and 20.
    return area.origin + Point(std::max(width - scaled.width - m, std::min(m, inArea.x)),
                               std::max(height - scaled.height - m, std::min(m, inArea.y)));
}

Point solvedPanPosition(const Size& scaled, const Rect& bounds) {
    return Point(bounds.getMidX() - scaled.width / 2, bounds.getMaxY() - scaled.height);
}
