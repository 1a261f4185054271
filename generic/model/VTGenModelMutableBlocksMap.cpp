/*
 * Appends blocks to the inherited list and keeps two derived records in step with it: the indexes
 * filed under each type and the longest block length. A block's index is its place in the list, so
 * addBlock takes the count before appending.
 */
#include "generic/model/VTGenModelMutableBlocksMap.h"

#include <algorithm>

#include "engine/base/IntegerObject.h"

using engine::ObjectArray;

namespace {
constexpr int kRefusedBlock = -1;
}  // namespace

VTGenModelMutableBlocksMap* VTGenModelMutableBlocksMap::create() {
    return engine::createObject<VTGenModelMutableBlocksMap>();
}

int VTGenModelMutableBlocksMap::addBlock(VTGenFormatBlock* block) {
    if (!block) {
        return kRefusedBlock;
    }
    const int index = static_cast<int>(blocks_->count());
    blocks_->addObject(block);
    fileUnderType(block->getType(), index);
    // The length is looked up by index, so this must follow the append.
    longestBlock_ = std::max(longestBlock_, blockLenghtByIndex(index));
    return index;
}

void VTGenModelMutableBlocksMap::fileUnderType(const engine::StringObject* type, int index) {
    if (!type) {
        return;
    }
    // The first block of a type creates its index list; later ones extend it in order of arrival.
    auto* indexes = engine::as<ObjectArray>(blocksOfType_->objectForKey(type->getString()));
    if (!indexes) {
        indexes = ObjectArray::create();
        blocksOfType_->setObject(indexes, type->getString());
    }
    indexes->addObject(engine::IntegerObject::create(index));
}
