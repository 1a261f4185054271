/*
 * Edits a vector of points held by value, so no element needs a retain or release. Bad indexes
 * never fail: reading gives the zero point, inserting appends, and replacing or removing does
 * nothing.
 */
#include "engine/base/PointArray.h"

#include <algorithm>

namespace engine {

PointArray* PointArray::create(size_t capacity) {
    return createObject<PointArray>(capacity);
}

RefObject* PointArray::copyWithZone(CopyZone*) const {
    PointArray* copy = newObject<PointArray>(points_.size());
    // Copies the points themselves, so later changes to one array do not show in the other.
    copy->points_ = points_;
    return copy;
}

Point PointArray::getPointAtIndex(size_t index) const {
    return index < points_.size() ? points_[index] : Point();
}

void PointArray::insertPoint(const Point& point, size_t index) {
    // With 2 points, index 5 becomes 2, the end.
    index = std::min(index, points_.size());
    points_.insert(points_.begin() + static_cast<long>(index), point);
}

void PointArray::replacePoint(const Point& point, size_t index) {
    if (index < points_.size()) {
        points_[index] = point;
    }
}

void PointArray::removePointAtIndex(size_t index) {
    if (index < points_.size()) {
        points_.erase(points_.begin() + static_cast<long>(index));
    }
}

void PointArray::removeLastPoint() {
    if (!points_.empty()) {
        points_.pop_back();
    }
}

}  // namespace engine
