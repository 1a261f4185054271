// The bundled volume in puzzles/: each file is what the fair-puzzle maker makes of its picture,
// and each puzzle, loaded as the host loads it, has one solution that line logic reaches at the
// grade its file says; together they span the sizes, variants and grades a volume should.
#include <gtest/gtest.h>

#include <filesystem>
#include <pugixml.hpp>
#include <set>

#include "engine/base/StringObject.h"
#include "product/format/VTRgnFormatPuzzle.h"
#include "product/solver/ModelBoardAdapter.h"
#include "tests/support/puzzle/PuzzleFixture.h"
#include "tests/support/TempDir.h"
#include "tools/puzzlegen/FairPuzzleMaker.h"
#include "tools/puzzlegen/PictureFile.h"

namespace fs = std::filesystem;
using testing_support::readFile;
using testing_support::sourcePath;

namespace {

// Limits the second test puts on the whole volume. The side limits are inclusive, and kMinGrades
// counts distinct difficulty values, so it says nothing about how high the grades go.
constexpr size_t kMinPuzzles = 30;
constexpr int kMinSide = 5;
constexpr int kMaxSide = 30;
constexpr size_t kMinGrades = 5;

// What the header of one caf.xml says, kept with its folder. The difficulty is the file's own
// claim, which the solver's grade is later compared with.
struct BundledPuzzle {
    fs::path folder;
    std::string puzzleId;
    std::string variant;
    std::string name;
    int difficulty = 0;
};

// A missing element reads as empty text, so a puzzle without a name fails the check for a
// non-empty name.
std::string textOf(const engine::StringObject* text) {
    return text ? text->getString() : std::string();
}

// The folders of puzzles/, in their order: NN-name, with its picture's name.
std::vector<fs::path> bundledFolders() {
    std::vector<fs::path> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(sourcePath("puzzles"))) {
        folders.push_back(entry.path());
    }
    // A directory iterator gives entries in no particular order. The second test takes a folder's
    // index as its number and expects grades to rise along the list, so both need the sorted
    // order.
    std::sort(folders.begin(), folders.end());
    return folders;
}

// Cuts at the first hyphen only, so "01-heart" gives "heart" and any later hyphen stays in the
// name. Without a hyphen, npos + 1 wraps to 0 and the whole folder name comes back.
std::string pictureNameOf(const fs::path& folder) {
    const std::string name = folder.filename().string();
    return name.substr(name.find('-') + 1);
}

BundledPuzzle readBundled(const fs::path& folder) {
    BundledPuzzle bundled{folder, "", "", "", 0};
    pugi::xml_document document;
    EXPECT_TRUE(document.load_file((folder / "caf.xml").c_str())) << folder;
    VTRgnFormatPuzzle* puzzle = VTRgnFormatPuzzle::create();
    engine::StringObject* error = nullptr;
    EXPECT_TRUE(puzzle->fromXML(document.document_element(), &error)) << textOf(error);
    const VTGenFormatHeader& header = *puzzle->getHeader();
    bundled.variant = textOf(header.getCode()->getVariant());
    // The id is family, variant and serial number run together: "RGN", "1" and "0077" would give
    // "RGN10077". The fixture stores and loads the puzzle under this id.
    bundled.puzzleId =
        textOf(header.getCode()->getFamily()) + bundled.variant + textOf(header.getSerialNumber());
    bundled.name = textOf(header.getName());
    bundled.difficulty = header.getDifficulty();
    return bundled;
}

}  // namespace

// Makes every puzzle again from its picture and compares the text with the stored file exactly, so
// a change to a picture, the maker or the writer shows up here until the volume is made again.
TEST(BundledVolume, EachFileIsWhatItsPictureGives) {
    std::set<std::string> pictures;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(sourcePath("tools/puzzlegen/pictures"))) {
        pictures.insert(entry.path().stem().string());
    }
    std::set<std::string> bundled;
    for (const fs::path& folder : bundledFolders()) {
        const std::string name = pictureNameOf(folder);
        SCOPED_TRACE(folder.string());
        // The set comparison at the end cannot see a repeated name, so duplicates have to be
        // caught on insertion.
        ASSERT_TRUE(bundled.insert(name).second) << "two puzzles of one picture";
        std::string error;
        const std::optional<PuzzleDescription> description =
            PictureFile::load(sourcePath("tools/puzzlegen/pictures/" + name + ".txt"), error);
        ASSERT_TRUE(description) << error;
        const std::optional<FairPuzzle> fair = FairPuzzleMaker::make(*description, error);
        ASSERT_TRUE(fair) << error;
        // The description is first completed with the grade and variant that the maker settled on,
        // and the maker's regions are passed along, since merges may have changed the cut.
        EXPECT_EQ(PuzzleGenerator::writePuzzleFile(FairPuzzleMaker::describe(*description, *fair),
                                                   fair->regions),
                  readFile((folder / "caf.xml").string()))
            << "out of date: run tools/puzzlegen/make-volume";
    }
    // A folder without a picture has already failed at loading, so what this adds is pictures that
    // have no folder.
    EXPECT_EQ(bundled, pictures) << "every picture has its puzzle, and only those";
}

TEST(BundledVolume, EveryPuzzleHasOneSolutionThatLineLogicReaches) {
    std::set<std::string> variants;
    std::set<int> grades;
    int previousGrade = 0;
    const std::vector<fs::path> folders = bundledFolders();
    for (size_t index = 0; index < folders.size(); ++index) {
        const BundledPuzzle bundled = readBundled(folders[index]);
        SCOPED_TRACE(bundled.folder.string());
        // Pads to two digits: index 0 gives "01-", index 8 "09-" and index 9 "10-". A gap or a
        // repeated number shifts the folders after it and fails the prefix check.
        const std::string number = (index < 9 ? "0" : "") + std::to_string(index + 1) + "-";
        EXPECT_EQ(bundled.folder.filename().string().rfind(number, 0), 0u);
        EXPECT_FALSE(bundled.name.empty());

        testing_support::PuzzleFixture fixture;
        fixture.putPuzzleText(bundled.puzzleId, readFile((bundled.folder / "caf.xml").string()));
        fixture.load(bundled.puzzleId);
        const ModelBoardAdapter adapter(*fixture.board());
        const SolverPuzzle& puzzle = adapter.getPuzzle();
        EXPECT_EQ(adapter.getColourCount(), 1);
        for (int side : {puzzle.getWidth(), puzzle.getHeight()}) {
            EXPECT_GE(side, kMinSide);
            EXPECT_LE(side, kMaxSide);
        }
        const Analysis analysis = adapter.analyse();
        EXPECT_EQ(analysis.solutions, 1);
        EXPECT_TRUE(analysis.grade.logical);
        EXPECT_EQ(analysis.grade.level, bundled.difficulty);
        EXPECT_EQ(adapter.cellValues(analysis.solution).size(),
                  static_cast<size_t>(puzzle.getHeight()));

        // Equal grades may follow each other; only a drop fails.
        EXPECT_GE(bundled.difficulty, previousGrade) << "the volume goes from easy to hard";
        previousGrade = bundled.difficulty;
        variants.insert(bundled.variant);
        grades.insert(bundled.difficulty);
    }
    EXPECT_GE(folders.size(), kMinPuzzles);
    // Set equality asks for both variants and also rules out any third one.
    EXPECT_EQ(variants, (std::set<std::string>{"0", "1"}));
    EXPECT_GE(grades.size(), kMinGrades);
    EXPECT_EQ(folders.front().filename(), "01-heart");
}
