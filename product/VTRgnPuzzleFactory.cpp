/*
 * Lets shared code build the region puzzle's board model, puzzle document and save document
 * through a factory that returns only their general types.
 */
#include "product/VTRgnPuzzleFactory.h"

#include "product/VTRgnFormatPuzzle.h"
#include "product/VTRgnFormatSave.h"
#include "product/VTRgnModelBoard.h"

VTRgnPuzzleFactory* VTRgnPuzzleFactory::create() {
    return engine::createObject<VTRgnPuzzleFactory>();
}

void VTRgnPuzzleFactory::initSharedFactory() {
    auto factory =
        engine::RefPtr<VTRgnPuzzleFactory>::adopt(engine::newObject<VTRgnPuzzleFactory>());
    // The local RefPtr drops its reference on return, so the factory lives on only through the
    // shared slot.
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
