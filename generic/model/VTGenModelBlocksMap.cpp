/*
 * Answers from two containers, which init() creates empty and which must exist before the first
 * question. Lookups by index go through blockAt(), so a missing block ends as null cells, length 0
 * and sum 0.
 */
#include "generic/model/VTGenModelBlocksMap.h"

using engine::ObjectArray;

bool VTGenModelBlocksMap::init() {
    blocksOfType_.reset(engine::ObjectDictionary::create());
    blocks_.reset(ObjectArray::create());
    return true;
}

VTGenModelIntSet* VTGenModelBlocksMap::blocksByType(std::string_view type) const {
    return VTGenModelIntSet::createFromArray(
        engine::as<ObjectArray>(blocksOfType_->objectForKey(type)));
}

ObjectArray* VTGenModelBlocksMap::blockCellsByIndex(int index) const {
    VTGenFormatBlock* block = blockAt(index);
    return block ? block->getCells() : nullptr;
}

int VTGenModelBlocksMap::blockLenghtByIndex(int index) const {
    const ObjectArray* cells = blockCellsByIndex(index);
    return cells ? static_cast<int>(cells->count()) : 0;
}

int VTGenModelBlocksMap::blockSumByIndex(int index) const {
    VTGenFormatBlock* block = blockAt(index);
    return block ? block->getSum() : 0;
}

// A negative index is refused before the cast, which would turn -1 into the largest size_t.
VTGenFormatBlock* VTGenModelBlocksMap::blockAt(int index) const {
    if (index < 0) {
        return nullptr;
    }
    return engine::as<VTGenFormatBlock>(blocks_->objectAtIndex(static_cast<size_t>(index)));
}
