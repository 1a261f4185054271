/*
 * Each creator returns the region puzzle's own class as the generic base type, so code that knows
 * only the generic factory gets a board, document and save that belong together.
 */
#include "product/model/VTRgnPuzzleFactory.h"

#include "product/format/VTRgnFormatPuzzle.h"
#include "product/format/VTRgnFormatSave.h"
#include "product/model/VTRgnModelBoard.h"

VTRgnPuzzleFactory* VTRgnPuzzleFactory::create() {
    return engine::createObject<VTRgnPuzzleFactory>();
}

void VTRgnPuzzleFactory::initSharedFactory() {
    // The local reference ends with this function, after the shared one is set.
    auto factory =
        engine::RefPtr<VTRgnPuzzleFactory>::adopt(engine::newObject<VTRgnPuzzleFactory>());
    setSharedFactory(factory.get());
}

VTGenModelBoard* VTRgnPuzzleFactory::createModelBoard() {
    return VTRgnModelBoard::create();
}

VTGenFormatPuzzle* VTRgnPuzzleFactory::createFormatPuzzle() {
    return VTRgnFormatPuzzle::create();
}

VTGenFormatSave* VTRgnPuzzleFactory::createFormatSave() {
    return VTRgnFormatSave::create();
}
