// A blocks map that is filled block by block while a puzzle of a blocks family is built.
#pragma once

#include "generic/model/VTGenModelBlocksMap.h"

class VTGenModelMutableBlocksMap : public VTGenModelBlocksMap {
public:
    static VTGenModelMutableBlocksMap* create();

    // Appends the block and files it under its type; returns its index. A null block is refused
    // with -1; a block without a type is kept but filed under none.
    int addBlock(VTGenFormatBlock* block);
    // Null outside the map.
    VTGenFormatBlock* blockByIndex(int index) const { return blockAt(index); }

private:
    void fileUnderType(const engine::StringObject* type, int index);
};
