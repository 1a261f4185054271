// `puzzlegen`: writes a caf.xml from a picture file, or a generated puzzle of any size.
//
//   puzzlegen PICTURE [--unique] [--seed N] [--regions N] [-o FILE]
//   puzzlegen --random WxH [--colors K] [--variant V] [--seed N] [--regions N] [-o FILE]
#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>

#include "engine/base/StringObject.h"
#include "generic/format/VTGenFormatDifficulty.h"
#include "tools/puzzlegen/FairPuzzleMaker.h"
#include "tools/puzzlegen/PictureFile.h"
#include "tools/puzzlegen/PuzzleGenerator.h"

namespace {

constexpr int kExitFailure = 1;
constexpr int kDefaultColors = 2;

struct Options {
    std::string picture;
    std::string randomSize;
    int colors = kDefaultColors;
    std::string variant = "0";
    // Empty means not given, which lets a picture keep the seed it was loaded with; a generated
    // board then uses 1.
    std::optional<uint64_t> seed;
    std::optional<int> regions;
    std::string output;
    bool unique = false;
};

std::optional<PuzzleDescription> describe(const Options& options, std::string& error) {
    if (options.picture.empty()) {
        int width = 0;
        int height = 0;
        char end = 0;
        // The extra %c catches trailing text: "20x15" converts two items and passes, "20x15a"
        // converts three and "20" one, and both are refused.
        if (std::sscanf(options.randomSize.c_str(), "%dx%d%c", &width, &height, &end) != 2 ||
            width <= 0 || height <= 0 || options.colors < 1) {
            error = "--random takes WxH with positive sizes, --colors a positive count";
            return std::nullopt;
        }
        return PuzzleGenerator::randomPuzzle(width, height, options.colors, options.variant,
                                             options.seed.value_or(1));
    }
    std::optional<PuzzleDescription> description = PictureFile::load(options.picture, error);
    if (description && options.seed) {
        description->seed = *options.seed;
    }
    return description;
}

// Sets the limit for loaded and generated puzzles alike, before anything is cut. Without --regions
// the description's own limit stays.
std::optional<PuzzleDescription> describeWithRegions(const Options& options, std::string& error) {
    std::optional<PuzzleDescription> description = describe(options, error);
    if (description && options.regions) {
        description->maxRegionSize = *options.regions;
    }
    return description;
}

// The level is used directly as an index into the names, so it must be one that the table has.
std::string difficultyName(int level) {
    const engine::ObjectArray* names = VTGenFormatDifficulty::getNames();
    return engine::as<engine::StringObject>(names->objectAtIndex(static_cast<size_t>(level)))
        ->getString();
}

// The puzzle file's text; with --unique, of the fair puzzle the picture gives, said on stderr.
std::optional<std::string> puzzleText(const Options& options, const PuzzleDescription& description,
                                      std::string& error) {
    if (!options.unique) {
        // An empty error means the description passed; only then is it cut and written.
        error = PuzzleGenerator::check(description);
        return error.empty() ? std::optional(PuzzleGenerator::writePuzzleFile(description))
                             : std::nullopt;
    }
    const std::optional<FairPuzzle> fair = FairPuzzleMaker::make(description, error);
    if (!fair) {
        return std::nullopt;
    }
    const PuzzleDescription graded = FairPuzzleMaker::describe(description, *fair);
    // Goes to stderr because stdout may be carrying the puzzle file itself.
    std::cerr << "puzzlegen: one solution, reached by line logic (variant " << fair->variant << ", "
              << fair->grade.passes << " passes, " << fair->merges << " regions merged): grade "
              << fair->grade.level << " \"" << difficultyName(fair->grade.level) << "\"\n";
    // Passes the regions explicitly, since cutting again from the seed would lose the merges.
    return PuzzleGenerator::writePuzzleFile(graded, fair->regions);
}

// An empty path means stdout. A file that cannot be opened leaves the stream failed, so the result
// is false without a separate test.
bool writeOutput(const std::string& path, const std::string& text) {
    if (path.empty()) {
        std::cout << text;
        return static_cast<bool>(std::cout);
    }
    // Binary mode keeps line ends as they are in the text on every platform.
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream << text;
    return static_cast<bool>(stream);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Writes a region puzzle file (caf.xml) from a picture or at random"};
    Options options;
    CLI::Option* picture = app.add_option("PICTURE", options.picture, "a picture file");
    CLI::Option* random =
        app.add_option("--random", options.randomSize, "a generated board of WxH cells");
    // Only rules out giving both; the case of neither is tested after parsing.
    picture->excludes(random);
    app.add_option("--colors", options.colors, "palette colours of a generated board")
        ->needs(random);
    app.add_option("--variant", options.variant, "code variant of a generated board")
        ->needs(random);
    app.add_option("--seed", options.seed, "cuts the regions (and draws a generated picture)");
    app.add_flag("--unique", options.unique,
                 "refine the cut until the puzzle has one solution that line logic reaches, "
                 "and grade it")
        ->needs(picture);
    // Values above 6 do not make regions aim higher, as pickSize() stops at 6; they only leave
    // more room for absorbing stray cells.
    app.add_option("--regions", options.regions, "the largest region of the cut, in cells")
        ->check(CLI::Range(1, 64));
    app.add_option("-o,--output", options.output, "the file to write (default: stdout)");
    // Returns from main by itself, for --help as well as for bad arguments.
    CLI11_PARSE(app, argc, argv);
    if (options.picture.empty() && options.randomSize.empty()) {
        std::cerr << "puzzlegen: give a PICTURE or --random WxH\n";
        return kExitFailure;
    }

    std::string error;
    std::optional<PuzzleDescription> description = describeWithRegions(options, error);
    // Whichever step fails leaves its reason in error, printed below. The output file is opened
    // only once the whole text exists, so a failed puzzle does not overwrite an earlier file.
    const std::optional<std::string> text =
        description ? puzzleText(options, *description, error) : std::nullopt;
    if (!text) {
        std::cerr << "puzzlegen: " << error << '\n';
        return kExitFailure;
    }
    if (!writeOutput(options.output, *text)) {
        std::cerr << "puzzlegen: cannot write " << options.output << '\n';
        return kExitFailure;
    }
    return 0;
}
