/*
 * Answers bridge lookups from collections that share one numbering: a bridge index is a place in
 * bridgeStarts_, bridgeEnds_ and bridgeCrossings_, and also the value held in bridgeIndexes_. The
 * public queries turn a missing entry into kNoBridge, kNoCell or a new empty set, so callers can
 * loop over a result without a null check. init must run before the queries, because the
 * collections are null until then.
 */
#include "generic/model/VTGenModelBridgesMap.h"

#include <algorithm>
#include <string>

#include "engine/base/IntegerObject.h"
#include "generic/model/VTGenModelUtils.h"

using engine::IntegerObject;
using engine::ObjectArray;

namespace {

// The empty set is not stored anywhere, so adding to it leaves the map unchanged.
VTGenModelIntSet* setOrEmpty(engine::RefObject* stored) {
    auto* set = engine::as<VTGenModelIntSet>(stored);
    return set ? set : VTGenModelIntSet::create();
}

}  // namespace

bool VTGenModelBridgesMap::init() {
    islandBridges_.reset(ObjectArray::create());
    bridgeIndexes_.reset(engine::ObjectDictionary::create());
    bridgesAtCell_.reset(engine::ObjectDictionary::create());
    bridgeStarts_.reset(ObjectArray::create());
    bridgeEnds_.reset(ObjectArray::create());
    bridgeCrossings_.reset(ObjectArray::create());
    return true;
}

int VTGenModelBridgesMap::getBridgeIndex(int firstCell, int secondCell) const {
    // Sorting the ends first makes the order of the arguments irrelevant: cells 7 and 3 look up
    // "3,7", and so do 3 and 7.
    const std::string key = VTGenModelUtils::formatMapKey(std::min(firstCell, secondCell),
                                                          std::max(firstCell, secondCell));
    auto* index = engine::as<IntegerObject>(bridgeIndexes_->objectForKey(key));
    return index ? index->getValue() : kNoBridge;
}

int VTGenModelBridgesMap::getBridgeIndex(int cell, const VTGenModelPosition* position) const {
    // The cell may lie away from the position: a bridge that merely passes over the position still
    // matches when one of its ends is the cell.
    for (int bridge : *getBridgesAt(position)) {
        if (getBridgeStart(bridge) == cell || getBridgeEnd(bridge) == cell) {
            return bridge;
        }
    }
    return kNoBridge;
}

VTGenModelIntSet* VTGenModelBridgesMap::getBridgesAt(int row, int col) const {
    VTGenModelIntSet* set = bridgesAtCell(row, col);
    return set ? set : VTGenModelIntSet::create();
}

VTGenModelIntSet* VTGenModelBridgesMap::getBridgesAt(const VTGenModelPosition* position) const {
    if (!position) {
        return VTGenModelIntSet::create();
    }
    return getBridgesAt(position->getRow(), position->getCol());
}

int VTGenModelBridgesMap::getBridgeStart(int bridge) const {
    return bridgeEndAt(bridgeStarts_.get(), bridge);
}

int VTGenModelBridgesMap::getBridgeEnd(int bridge) const {
    return bridgeEndAt(bridgeEnds_.get(), bridge);
}

VTGenModelIntSet* VTGenModelBridgesMap::getIslandBridges(int cell) const {
    return setOrEmpty(VTGenModelUtils::safeArrayObjectAtIndex(islandBridges_.get(), cell));
}

VTGenModelIntSet* VTGenModelBridgesMap::getBridgeCrossings(int bridge) const {
    return setOrEmpty(VTGenModelUtils::safeArrayObjectAtIndex(bridgeCrossings_.get(), bridge));
}

VTGenModelIntSet* VTGenModelBridgesMap::setAt(ObjectArray* array, int index) {
    auto* set = engine::as<VTGenModelIntSet>(VTGenModelUtils::safeArrayObjectAtIndex(array, index));
    if (!set) {
        set = VTGenModelIntSet::create();
        // Storing the set before returning it makes what the caller adds part of the array, unlike
        // the empty sets of the getters.
        VTGenModelUtils::safeArrayInsertObject(array, set, index);
    }
    return set;
}

VTGenModelIntSet* VTGenModelBridgesMap::bridgesAtCell(int row, int col) const {
    return engine::as<VTGenModelIntSet>(
        bridgesAtCell_->objectForKey(VTGenModelPosition::mapKey(row, col)));
}

int VTGenModelBridgesMap::bridgeEndAt(const ObjectArray* ends, int bridge) const {
    // The limit is bridgesCount_, not the array's size, so both end arrays must hold an entry for
    // each counted bridge. With three bridges, 0 to 2 pass and 3 gives kNoCell.
    if (bridge < 0 || bridge >= bridgesCount_) {
        return kNoCell;
    }
    auto* cell = engine::as<IntegerObject>(ends->objectAtIndex(static_cast<size_t>(bridge)));
    return cell ? cell->getValue() : kNoCell;
}
