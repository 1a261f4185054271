// A growable array of points.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Point.h"
#include "engine/base/RefObject.h"

namespace engine {

// Points are stored by value in one contiguous block, which data() exposes directly.
class PointArray final : public RefObject {
public:
    static PointArray* create(size_t capacity = 0);
    bool init(size_t capacity) {
        // Only reserves room; count() stays 0 until points are added.
        points_.reserve(capacity);
        return true;
    }
    RefObject* copyWithZone(CopyZone* zone) const override;

    size_t count() const { return points_.size(); }
    // The zero point when the index is out of range.
    Point getPointAtIndex(size_t index) const;
    // An empty array gives the zero point, which can also be a real element; check count() where
    // that matters.
    Point getLastPoint() const { return points_.empty() ? Point() : points_.back(); }
    void addPoint(const Point& point) { points_.push_back(point); }
    void insertPoint(const Point& point, size_t index);
    void replacePoint(const Point& point, size_t index);
    void removePointAtIndex(size_t index);
    void removeLastPoint();
    void removeAllPoints() { points_.clear(); }

    // The pointer is valid only until a change makes the vector reallocate, such as an added point
    // beyond its capacity.
    const Point* data() const { return points_.data(); }
    const std::vector<Point>& getPoints() const { return points_; }

private:
    std::vector<Point> points_;
};

}  // namespace engine
