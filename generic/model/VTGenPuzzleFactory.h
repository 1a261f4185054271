// Makes the product's board model and format objects; one process-wide factory is installed at
// launch, before anything is loaded.
#pragma once

#include "generic/format/VTGenFormatPuzzle.h"
#include "generic/format/VTGenFormatSave.h"
#include "generic/model/VTGenModelBoard.h"

class VTGenPuzzleFactory : public engine::RefObject {
public:
    virtual VTGenModelBoard* createModelBoard() = 0;
    virtual VTGenFormatPuzzle* createFormatPuzzle() = 0;
    virtual VTGenFormatSave* createFormatSave() = 0;

    // Releases the previous factory and retains the new one.
    static void setSharedFactory(VTGenPuzzleFactory* factory);
    static VTGenPuzzleFactory* getSharedFactory();
};
