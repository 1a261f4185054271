// Where a board view may stand after a pan, in window points: a playing board keeps its edges
// within a margin of the part of the window it is shown in; a solved board sits centred at the
// top of the congratulations bounds. The generic board view and the region board's geometry
// share these rules.
#pragma once

#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"

// The position nearest the one asked for (the board's bottom-left corner) at which a board of
// the scaled size either lies inside the area with the margin m on the side it is pushed to, or,
// larger than the area, covers it up to m from the edge it is pushed away from. m is the margin,
// or the centring margin of the axis with less spare room when both have more.
engine::Point limitPanPosition(const engine::Point& position, const engine::Size& scaled,
                               const engine::Rect& area, float margin);

// The solved board: centred across the bounds, its top at the bounds' top.
engine::Point solvedPanPosition(const engine::Size& scaled, const engine::Rect& bounds);
