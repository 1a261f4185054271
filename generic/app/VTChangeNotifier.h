// Turns model and view notifications into the host's "onNativePuzzleChanged" codes: 0 a puzzle
// was loaded, 1 undo or redo availability changed, 2 the solution was shown, 3 the puzzle was
// restarted, 4 an assistant or extra user change, 5 a board view is ready.
#pragma once

#include "engine/base/RefObject.h"

class VTChangeNotifier : public engine::RefObject {
public:
    static constexpr int kCodePuzzleLoaded = 0;
    static constexpr int kCodeUndoRedoChanged = 1;
    static constexpr int kCodeSolved = 2;
    static constexpr int kCodeCleared = 3;
    static constexpr int kCodeAssistant = 4;
    static constexpr int kCodeBoardReady = 5;

    static VTChangeNotifier* create();
    ~VTChangeNotifier() override;
    bool init();

    void onPuzzleChangedJNI(int code);
    void onPuzzleChanged(engine::RefObject* object);
    void onPuzzleSolve(engine::RefObject* object);
    void onPuzzleClear(engine::RefObject* object);
    void onAssistantDisplayedOrHided(engine::RefObject* object);
    void registerOnUserPuzzleChange(const char* name);
    void onUserPuzzleChanged(engine::RefObject* object);

private:
    bool hasUndo_ = false;
    bool hasRedo_ = false;
};
