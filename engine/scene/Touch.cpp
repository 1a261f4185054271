/*
 * Keeps one finger's current, previous and starting points; init sets all three alike, so the
 * delta starts at zero.
 */
#include "engine/scene/Touch.h"

namespace engine {

Touch* Touch::create(int id, const Point& location) {
    return createObject<Touch>(id, location);
}

bool Touch::init(int id, const Point& location) {
    id_ = id;
    location_ = previousLocation_ = startLocation_ = location;
    return true;
}

void Touch::moveTo(const Point& location) {
    // Saved before the overwrite: moving from (10, 10) to (13, 14) gives a delta of (3, 4).
    previousLocation_ = location_;
    location_ = location;
}

}  // namespace engine
