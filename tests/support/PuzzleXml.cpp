/*
 * Builds puzzle files and their folder paths for tests. A PuzzleSpec, filled by hand or by
 * puzzleOfSingleCells, goes through makePuzzleXml to become text, which replacedOnce can then
 * alter in one place.
 */
#include "tests/support/PuzzleXml.h"

#include <cstdio>
#include <sstream>

namespace testing_support {

std::string makePuzzleXml(const PuzzleSpec& spec) {
    std::ostringstream xml;
    xml << "<?xml version=\"1.0\"?>\n<puzzle>\n<header>\n"
        << "<guid>test-guid</guid>\n<serialNumber>" << spec.serial << "</serialNumber>\n"
        << "<builderVersion>1</builderVersion>\n<creationDate>2026-01-01</creationDate>\n"
        << "<formatVersion major=\"1\" minor=\"0\"/>\n"
        << "<code family=\"" << spec.family << "\" variant=\"" << spec.variant
        << "\" model=\"0\"/>\n<properties>\n"
        << "<text name=\"name\">" << spec.name << "</text>\n"
        << "<numeric name=\"difficulty\" value=\"" << spec.difficulty << "\"/>\n"
        << "</properties>\n</header>\n<data>\n"
        << "<dimensions width=\"" << spec.width << "\" height=\"" << spec.height << "\"/>\n"
        << "<palette size=\"" << spec.palette.size() << "\">\n";
    for (size_t id = 0; id < spec.palette.size(); ++id) {
        char rgb[8];
        // The mask keeps the colour to six hex digits, which with the terminating zero fit the
        // eight bytes.
        std::snprintf(rgb, sizeof rgb, "%06X", spec.palette[id] & 0xFFFFFF);
        xml << "<color id=\"" << id << "\" rgb=\"" << rgb << "\"/>\n";
    }
    xml << "</palette>\n<blocks>\n";
    for (const RegionSpec& region : spec.regions) {
        xml << "<block color=\"" << region.color << "\" id=\"" << region.id << "\">";
        // Empty before the first pair only, so cells (0,1) and (2,1) come out as "0 1 2 1" with no
        // stray space at either end.
        const char* separator = "";
        for (const auto& [col, row] : region.cells) {
            xml << separator << col << ' ' << row;
            separator = " ";
        }
        xml << "</block>\n";
    }
    xml << "</blocks>\n</data>\n</puzzle>\n";
    return xml.str();
}

std::string replacedOnce(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    // A piece that does not occur leaves the text as it was, with no error.
    if (at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
    return text;
}

PuzzleSpec puzzleOfSingleCells(const std::vector<std::string>& rows) {
    PuzzleSpec spec;
    spec.height = static_cast<int>(rows.size());
    spec.width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    // Starting at 1 keeps at least two palette entries, even for a board that uses colour 0 alone.
    int maxColor = 1;
    for (int row = 0; row < spec.height; ++row) {
        for (int col = 0; col < spec.width; ++col) {
            const int color = rows[static_cast<size_t>(row)][static_cast<size_t>(col)] - '0';
            maxColor = std::max(maxColor, color);
            // Ids run row by row: on a board 3 wide, row 1 and column 2 give id 5.
            spec.regions.push_back({row * spec.width + col, color, {{col, row}}});
        }
    }
    // The default white and black stay as colours 0 and 1, and only added entries are grey: a
    // highest colour of 3 gives four entries, the last two grey.
    spec.palette.resize(static_cast<size_t>(maxColor) + 1, 0x808080);
    return spec;
}

// The parent folder is the id without its last two characters: "RGN00001" lies in
// "tessera/puzzles/RGN000/RGN00001".
std::string puzzleFolderIn(const std::string& writablePath, const std::string& puzzleId) {
    return writablePath + "tessera/puzzles/" + puzzleId.substr(0, puzzleId.size() - 2) + "/" +
           puzzleId;
}

}  // namespace testing_support
