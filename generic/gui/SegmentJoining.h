// Line segments joined into longer strokes. A wide line reaches the rasteriser as a quad of its
// own, so the region borders of a large board, one segment per cell edge, draw the same pixels at
// a fraction of the cost once joined.
#pragma once

#include <vector>

#include "engine/base/Point.h"

// The segments (pairs of points) with the horizontal and the vertical ones joined where they touch
// or overlap on one line and run the same way; a joined stroke runs that way too. Other segments
// are kept as they are. Strokes come horizontal first, then vertical, each from the highest line
// down, then the others.
std::vector<engine::Point> joinStraightSegments(const std::vector<engine::Point>& points);
