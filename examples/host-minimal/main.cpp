// A C++ host at its smallest, built against the installed package: it installs a host that
// knows its family name, loads a puzzle file through the library as the core loads one, and
// prints the puzzle's size and the clues of its lines (the painted cells of each row and column).
//
//   host-minimal caf.xml
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/IntegerObject.h"
#include "engine/base/ObjectArray.h"
#include "engine/base/StringObject.h"
#include "generic/puzzle/HostServices.h"
#include "generic/puzzle/VTGenPuzzle.h"
#include "generic/puzzle/VTGenPuzzleParams.h"
#include "product/model/VTRgnModelBoard.h"
#include "product/model/VTRgnPuzzleFactory.h"

namespace {

constexpr int kExitUsage = 2;
constexpr int kExitUnreadable = 1;

// Every method it does not override is missing: the core logs it and falls back.
class MinimalHost : public HostServices {
public:
    std::optional<std::string> getFamilyName() override { return "tessera"; }
};

void printLine(const char* name, const engine::ObjectArray* clues) {
    std::printf("%s:", name);
    for (engine::RefObject* clue : *clues) {
        std::printf(" %d", static_cast<engine::IntegerObject*>(clue)->getValue());
    }
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: host-minimal caf.xml\n");
        return kExitUsage;
    }
    HostServices::install(std::make_unique<MinimalHost>());
    VTRgnPuzzleFactory::initSharedFactory();
    engine::AutoreleasePool pool;
    // No save file: the puzzle as it comes.
    VTGenPuzzle* puzzle = VTGenPuzzle::loadPuzzle(VTGenPuzzleParams::create(
        engine::StringObject::create("host-minimal"), engine::StringObject::create(argv[1]),
        engine::StringObject::create(""), engine::StringObject::create(""), 1, 0));
    if (!puzzle || !puzzle->getBoard()) {
        std::fprintf(stderr, "host-minimal: %s is not a puzzle\n", argv[1]);
        return kExitUnreadable;
    }
    const auto& board = static_cast<const VTRgnModelBoard&>(*puzzle->getBoard());
    std::printf("%s: %d x %d\n", puzzle->getPuzzleId()->getString().c_str(), board.getColsCount(),
                board.getRowsCount());
    printLine("rows", board.getRowCountHints());
    printLine("columns", board.getColCountHints());
    VTGenPuzzle::unloadMainPuzzle();
    return 0;
}
