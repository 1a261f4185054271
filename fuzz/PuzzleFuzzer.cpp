// The puzzle file: any bytes as caf.xml, loaded as the host loads a puzzle, then the save
// document built from whatever board came of it.
#include "fuzz/FuzzHost.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::FuzzRun run;
    run.host().putFile(VTGenPuzzle::kCafFileName, data, size);
    VTGenPuzzle* puzzle = run.load();
    if (puzzle->getIsLoaded()) {
        puzzle->getSavedPuzzle();
    }
    return 0;
}
