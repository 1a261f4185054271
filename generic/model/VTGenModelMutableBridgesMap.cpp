/*
 * Fills the inherited bridge tables one bridge at a time. addBridge numbers the bridge, recordEnds
 * files it by its end cells, and coverCells walks the cells between them, noting the bridge at
 * each one. Crossings emerge from that walk, when a cell turns out to hold a second bridge, so
 * they are found whichever of the two was added first.
 */
#include "generic/model/VTGenModelMutableBridgesMap.h"

#include <algorithm>

#include "engine/base/IntegerObject.h"
#include "generic/model/VTGenModelUtils.h"

using engine::IntegerObject;

namespace {
// Two bridges over one cell cross there; a third would be a malformed map and is left alone.
constexpr size_t kCrossingBridges = 2;
}  // namespace

VTGenModelMutableBridgesMap* VTGenModelMutableBridgesMap::create() {
    return engine::createObject<VTGenModelMutableBridgesMap>();
}

int VTGenModelMutableBridgesMap::addBridge(int firstCell, int secondCell,
                                           const VTGenModelBoard* board) {
    if (!board) {
        return kNoBridge;
    }
    const int bridge = bridgesCount_;
    // Ordering the ends makes the key independent of the argument order: cells 7 and 3 are filed
    // as "3,7".
    const int start = std::min(firstCell, secondCell);
    const int end = std::max(firstCell, secondCell);
    recordEnds(bridge, start, end);
    coverCells(bridge, board->getCellPosition(start), board->getCellPosition(end));
    // The count moves on only after the bridge is recorded, since its old value is the new
    // bridge's index.
    ++bridgesCount_;
    return bridge;
}

void VTGenModelMutableBridgesMap::recordEnds(int bridge, int start, int end) {
    bridgeIndexes_->setObject(IntegerObject::create(bridge),
                              VTGenModelUtils::formatMapKey(start, end));
    VTGenModelUtils::safeArrayInsertObject(bridgeStarts_.get(), IntegerObject::create(start),
                                           bridge);
    VTGenModelUtils::safeArrayInsertObject(bridgeEnds_.get(), IntegerObject::create(end), bridge);
    setAt(islandBridges_.get(), start)->addValue(bridge);
    setAt(islandBridges_.get(), end)->addValue(bridge);
}

// The crossing is stored under both bridges, so it can be looked up from either. A negative index
// records nothing.
void VTGenModelMutableBridgesMap::addCrossingBridge(int first, int second) {
    if (first < 0 || second < 0) {
        return;
    }
    setAt(bridgeCrossings_.get(), first)->addValue(second);
    setAt(bridgeCrossings_.get(), second)->addValue(first);
}

void VTGenModelMutableBridgesMap::coverCells(int bridge, const VTGenModelPosition* start,
                                             const VTGenModelPosition* end) {
    const bool alongRow = start->getRow() == end->getRow();
    // Ends that share neither row nor column leave the bridge recorded at its ends but covering no
    // cells.
    if (!alongRow && start->getCol() != end->getCol()) {
        return;
    }
    // Step along the coordinate the ends do not share.
    const int from = alongRow ? start->getCol() : start->getRow();
    const int to = alongRow ? end->getCol() : end->getRow();
    const int first = std::min(from, to);
    const int last = std::max(from, to);
    for (int step = first; step <= last; ++step) {
        // Ends are excluded from the crossing test because bridges that meet at an island do not
        // cross there.
        const bool betweenEnds = step > first && step < last;
        if (alongRow) {
            coverCell(bridge, start->getRow(), step, betweenEnds);
        } else {
            coverCell(bridge, step, start->getCol(), betweenEnds);
        }
    }
}

void VTGenModelMutableBridgesMap::coverCell(int bridge, int row, int col, bool betweenEnds) {
    VTGenModelIntSet* bridges = bridgesAtCell(row, col);
    if (!bridges) {
        bridges = VTGenModelIntSet::create();
        bridgesAtCell_->setObject(bridges, VTGenModelPosition::mapKey(row, col));
    }
    bridges->addValue(bridge);
    // With bridge 0 along row 2 and bridge 1 down column 2, adding bridge 1 brings cell (2, 2) to
    // {0, 1} and records the pair. The set has just reached two values, so indexes 0 and 1 both
    // exist.
    if (betweenEnds && bridges->count() == kCrossingBridges) {
        addCrossingBridge(bridges->valueAtIndex(0), bridges->valueAtIndex(1));
    }
}
