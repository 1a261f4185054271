// The region board a host on this machine shows, as its tools read it: the board view, the
// window point of a cell, and the state object of `tessera run`'s state line (which the web page
// hands out too).
#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/base/Point.h"

class VTRgnGuiBoard;

class ShownBoard {
public:
    ShownBoard() = delete;

    // Null before the board is laid out.
    static VTRgnGuiBoard* board();
    // The centre of a cell (negative row or column: a clue cell) in window points, origin
    // top-left; empty without a board.
    static std::optional<engine::Point> windowPointOfCell(int row, int col);
    static nlohmann::json state();
};
