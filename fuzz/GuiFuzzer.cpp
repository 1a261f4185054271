// The view state: any bytes as gui.xml beside the sample puzzle with some progress, read by a new
// region board as it is laid out, which then writes its view back at closing.
#include "fuzz/FuzzBoardScreen.h"
#include "fuzz/FuzzHost.h"

namespace {

// Two regions painted: the board is neither cleared nor solved, so the stored zoom and position
// are read too.
constexpr const char* kSaveInProgress =
    "<ssavn:save><header><time firstSave=\"2027-01-15T08:00:00Z\" "
    "lastSave=\"2027-01-15T08:00:30Z\" total=\"30\"/><flags solved=\"false\"/>"
    "<code familyRef=\"RGN\" variantRef=\"0\" memberRef=\"\" serial=\"0001\"/></header>"
    "<data><regions><region color=\"1\" id=\"3\">1 1 2 1</region>"
    "<region color=\"0\" id=\"0\">0 0 1 0 2 0 0 1</region></regions></data></ssavn:save>";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::FuzzRun run;
    run.host().putFile(VTGenPuzzle::kSaveFileName, kSaveInProgress);
    run.host().putFile(VTGenGuiBoard::kViewStateFileName, data, size);
    run.load();
    fuzzing::FuzzBoardScreen screen;
    run.close();
    return 0;
}
