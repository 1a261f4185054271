// The move history: any bytes as queue.xml beside the sample puzzle, loaded with the board, every
// move undone, redone and undone once more with the redo entries dropped, then written back.
#include "fuzz/FuzzHost.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::FuzzRun run;
    run.host().putFile(VTGenModelHistory::kFileName, data, size);
    run.load();
    VTRgnModelBoard* board = run.board();
    while (board->hasUndo()) {
        board->undo(false);
    }
    while (board->hasRedo()) {
        board->redo();
    }
    board->undo(true);
    run.close();
    return 0;
}
