// One finger on the screen, in world coordinates: where it is, where it was at the previous move
// and where it went down.
#pragma once

#include "engine/base/Point.h"
#include "engine/base/RefObject.h"

namespace engine {

class Touch : public RefObject {
public:
    static Touch* create(int id, const Point& location);
    bool init(int id, const Point& location);

    int getId() const { return id_; }
    const Point& getLocation() const { return location_; }
    const Point& getPreviousLocation() const { return previousLocation_; }
    const Point& getStartLocation() const { return startLocation_; }
    // Location minus previous location.
    Point getDelta() const { return location_ - previousLocation_; }

    // The finger moved: the current location becomes the previous one.
    void moveTo(const Point& location);

private:
    int id_ = 0;
    Point location_;
    Point previousLocation_;
    Point startLocation_;
};

}  // namespace engine
