// The blocks (cages) of a puzzle family: each block with its type, sum and cells, found by index
// or by type. The map only answers questions; VTGenModelMutableBlocksMap fills it.
#pragma once

#include <string_view>

#include "engine/base/ObjectArray.h"
#include "engine/base/ObjectDictionary.h"
#include "engine/base/RefPtr.h"
#include "generic/format/VTGenFormatBlock.h"
#include "generic/model/VTGenModelIntSet.h"

class VTGenModelBlocksMap : public engine::RefObject {
public:
    bool init();

    // The largest number of cells of a block added so far.
    virtual int getLongestBlock() const { return longestBlock_; }

    // A new autoreleased set of the indexes of the blocks of that type; empty for an unknown type.
    VTGenModelIntSet* blocksByType(std::string_view type) const;
    // Null outside the map, and for a block that holds no cells.
    engine::ObjectArray* blockCellsByIndex(int index) const;
    // 0 outside the map.
    int blockLenghtByIndex(int index) const;
    int blockSumByIndex(int index) const;

protected:
    VTGenFormatBlock* blockAt(int index) const;

    int longestBlock_ = 0;
    // Type -> ObjectArray of IntegerObject block indexes.
    engine::RefPtr<engine::ObjectDictionary> blocksOfType_;
    // VTGenFormatBlock in the order added; a block's index is its position here.
    engine::RefPtr<engine::ObjectArray> blocks_;
};
