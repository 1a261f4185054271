// The region puzzle's factory: region board, region puzzle document, region save.
#pragma once

#include "generic/model/VTGenPuzzleFactory.h"

class VTRgnPuzzleFactory : public VTGenPuzzleFactory {
public:
    static VTRgnPuzzleFactory* create();
    // Installs a new factory as the shared one, which then holds its only reference.
    static void initSharedFactory();

    VTGenModelBoard* createModelBoard() override;
    VTGenFormatPuzzle* createFormatPuzzle() override;
    VTGenFormatSave* createFormatSave() override;
};
