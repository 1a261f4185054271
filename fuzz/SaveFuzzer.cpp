// The save file: any bytes as save.xml beside the sample puzzle, loaded into the board, which
// then writes its progress back at closing.
#include "fuzz/FuzzHost.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::FuzzRun run;
    run.host().putFile(VTGenPuzzle::kSaveFileName, data, size);
    run.load();
    run.close();
    return 0;
}
