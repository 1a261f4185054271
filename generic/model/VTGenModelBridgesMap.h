// The bridges of an islands family: each bridge joins two island cells along a row or a column.
// The map finds a bridge by its ends, the bridges at an island or over a cell, and the bridges
// that cross one another. VTGenModelMutableBridgesMap fills it.
#pragma once

#include "engine/base/ObjectArray.h"
#include "engine/base/ObjectDictionary.h"
#include "engine/base/RefPtr.h"
#include "generic/model/VTGenModelIntSet.h"
#include "generic/model/VTGenModelPosition.h"

class VTGenModelBridgesMap : public engine::RefObject {
public:
    static constexpr int kNoBridge = -1;
    static constexpr int kNoCell = -1;

    bool init();

    virtual int getBridgesCount() const { return bridgesCount_; }

    // The bridge between the two cells, in either order; kNoBridge when there is none.
    int getBridgeIndex(int firstCell, int secondCell) const;
    // The lowest bridge at the position that starts or ends at the cell; kNoBridge when none.
    int getBridgeIndex(int cell, const VTGenModelPosition* position) const;
    // The bridges that end at or pass over the cell; a new empty set when there are none.
    VTGenModelIntSet* getBridgesAt(int row, int col) const;
    VTGenModelIntSet* getBridgesAt(const VTGenModelPosition* position) const;
    // The smaller and the larger end cell index; kNoCell outside the map.
    int getBridgeStart(int bridge) const;
    int getBridgeEnd(int bridge) const;
    // The bridges ending at the cell, the bridges crossing the bridge; a new empty set for none.
    VTGenModelIntSet* getIslandBridges(int cell) const;
    VTGenModelIntSet* getBridgeCrossings(int bridge) const;

protected:
    // The set stored at the index of the array, made and stored when missing.
    static VTGenModelIntSet* setAt(engine::ObjectArray* array, int index);
    VTGenModelIntSet* bridgesAtCell(int row, int col) const;
    int bridgeEndAt(const engine::ObjectArray* ends, int bridge) const;

    int bridgesCount_ = 0;
    // By cell index: VTGenModelIntSet of the bridges ending there (gaps hold the placeholder).
    engine::RefPtr<engine::ObjectArray> islandBridges_;
    // "smaller,larger" end cell index -> IntegerObject bridge index.
    engine::RefPtr<engine::ObjectDictionary> bridgeIndexes_;
    // "row,col" -> VTGenModelIntSet of the bridges ending at or passing over the cell.
    engine::RefPtr<engine::ObjectDictionary> bridgesAtCell_;
    // By bridge index: IntegerObject of the smaller and of the larger end cell index.
    engine::RefPtr<engine::ObjectArray> bridgeStarts_;
    engine::RefPtr<engine::ObjectArray> bridgeEnds_;
    // By bridge index: VTGenModelIntSet of the bridges it crosses.
    engine::RefPtr<engine::ObjectArray> bridgeCrossings_;
};
