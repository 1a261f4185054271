// A bridges map that is filled bridge by bridge while a puzzle of an islands family is built.
#pragma once

#include "generic/model/VTGenModelBoard.h"
#include "generic/model/VTGenModelBridgesMap.h"

class VTGenModelMutableBridgesMap : public VTGenModelBridgesMap {
public:
    static VTGenModelMutableBridgesMap* create();

    // Adds the bridge between two island cells of the board and records the bridges it crosses;
    // returns its index. Without a board the cells have no positions: refused with kNoBridge.
    int addBridge(int firstCell, int secondCell, const VTGenModelBoard* board);
    // Records that the two bridges cross each other.
    void addCrossingBridge(int first, int second);

private:
    // The bridge under its two ends, and at both islands.
    void recordEnds(int bridge, int start, int end);
    // The cells from one end to the other along their shared row or column, both ends included;
    // none when the ends share neither.
    void coverCells(int bridge, const VTGenModelPosition* start, const VTGenModelPosition* end);
    void coverCell(int bridge, int row, int col, bool betweenEnds);
};
