// `puzzlegen`: writes a caf.xml from a picture file, or a generated puzzle of any size.
//
//   puzzlegen PICTURE [--seed N] [-o FILE]
//   puzzlegen --random WxH [--colors K] [--variant V] [--seed N] [-o FILE]
#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>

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
    std::optional<uint64_t> seed;
    std::string output;
};

std::optional<PuzzleDescription> describe(const Options& options, std::string& error) {
    if (options.picture.empty()) {
        int width = 0;
        int height = 0;
        char end = 0;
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

bool writeOutput(const std::string& path, const std::string& text) {
    if (path.empty()) {
        std::cout << text;
        return static_cast<bool>(std::cout);
    }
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
    picture->excludes(random);
    app.add_option("--colors", options.colors, "palette colours of a generated board")
        ->needs(random);
    app.add_option("--variant", options.variant, "code variant of a generated board")
        ->needs(random);
    app.add_option("--seed", options.seed, "cuts the regions (and draws a generated picture)");
    app.add_option("-o,--output", options.output, "the file to write (default: stdout)");
    CLI11_PARSE(app, argc, argv);
    if (options.picture.empty() && options.randomSize.empty()) {
        std::cerr << "puzzlegen: give a PICTURE or --random WxH\n";
        return kExitFailure;
    }

    std::string error;
    std::optional<PuzzleDescription> description = describe(options, error);
    if (description) {
        error = PuzzleGenerator::check(*description);
    }
    if (!error.empty()) {
        std::cerr << "puzzlegen: " << error << '\n';
        return kExitFailure;
    }
    if (!writeOutput(options.output, PuzzleGenerator::writePuzzleFile(*description))) {
        std::cerr << "puzzlegen: cannot write " << options.output << '\n';
        return kExitFailure;
    }
    return 0;
}
