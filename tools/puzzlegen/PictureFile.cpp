/*
 * Reads a picture file in one pass: "key value" lines fill a PuzzleDescription until the rows
 * line, after which the remaining lines are taken as the picture. Keys that are absent keep the
 * description's defaults, and a repeated key replaces the earlier value. load() only fetches the
 * text; parse() does all the checking and stops at the first line it cannot use.
 */
#include "tools/puzzlegen/PictureFile.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

namespace {

constexpr char kComment = '#';
constexpr char kRowsKey[] = "rows";
// Regions larger than this would make a picture of a few regions.
constexpr int kMaxRegionsLimit = 64;

// strtoull would turn "-1" into a huge positive number, so a leading minus is refused beforehand.
// It reports overflow only through errno, which must be cleared first, and it stops quietly at a
// stray character, so "12x" is caught by looking at where it ended. The value is usable only on
// true.
bool parseNumber(const std::string& text, int base, unsigned long long& value) {
    if (text.empty() || text[0] == '-') {
        return false;
    }
    char* end = nullptr;
    errno = 0;
    value = std::strtoull(text.c_str(), &end, base);
    return errno == 0 && *end == '\0';
}

bool parsePalette(const std::string& value, std::vector<uint32_t>& palette) {
    std::istringstream words(value);
    std::string word;
    // A second palette line replaces the first instead of adding to it.
    palette.clear();
    while (words >> word) {
        unsigned long long rgb = 0;
        if (!parseNumber(word, 16, rgb) || rgb > 0xffffff) {
            return false;
        }
        palette.push_back(static_cast<uint32_t>(rgb));
    }
    return !palette.empty();
}

// Sets one "key value" line; false when the key is unknown or the value unusable.
bool setField(PuzzleDescription& description, const std::string& key, const std::string& value) {
    unsigned long long number = 0;
    if (key == "name") {
        description.name = value;
    } else if (key == "family") {
        description.family = value;
    } else if (key == "variant") {
        description.variant = value;
    } else if (key == "model") {
        description.model = value;
    } else if (key == "serial") {
        description.serial = value;
    } else if (key == "created") {
        description.creationDate = value;
    } else if (key == "difficulty" && parseNumber(value, 10, number) &&
               number <= static_cast<unsigned long long>(std::numeric_limits<int>::max())) {
        // The range was checked while the number was still unsigned and wide, so the cast loses
        // nothing.
        description.difficulty = static_cast<int>(number);
    } else if (key == "seed" && parseNumber(value, 10, number)) {
        description.seed = number;
    } else if (key == "regions" && parseNumber(value, 10, number) && number >= 1 &&
               number <= static_cast<unsigned long long>(kMaxRegionsLimit)) {
        description.maxRegionSize = static_cast<int>(number);
    } else if (key == "palette") {
        return parsePalette(value, description.palette);
    } else {
        return false;
    }
    return true;
}

std::string lineError(int number, const std::string& message) {
    return "line " + std::to_string(number) + ": " + message;
}

}  // namespace

std::optional<PuzzleDescription> PictureFile::parse(const std::string& text, std::string& error) {
    PuzzleDescription description;
    std::vector<std::string> rows;
    bool inRows = false;
    std::istringstream lines(text);
    std::string line;
    // The number counts blank and comment lines too, so that messages match what an editor shows.
    for (int number = 1; std::getline(lines, line); ++number) {
        // Files with Windows line ends leave a carriage return here. It would make an empty line
        // look filled and a picture row one cell too long.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // This comes before the rows test, so blank lines and comments may also stand between
        // picture rows.
        if (line.empty() || line[0] == kComment) {
            continue;
        }
        if (inRows) {
            rows.push_back(line);
            continue;
        }
        // Without a space the whole line is the key and the value is empty: "name" alone gives an
        // empty name, while "seed" alone is refused.
        const size_t space = line.find(' ');
        const std::string key = line.substr(0, space);
        if (key == kRowsKey) {
            inRows = true;
            continue;
        }
        const std::string value = space == std::string::npos ? "" : line.substr(space + 1);
        if (!setField(description, key, value)) {
            error = lineError(number, "cannot use \"" + line + "\"");
            return std::nullopt;
        }
    }
    // A file without a rows line arrives here with no rows, and fromRows() turns it down.
    std::optional<Picture> picture = Picture::fromRows(rows, error);
    if (!picture) {
        return std::nullopt;
    }
    description.picture = *picture;
    return description;
}

std::optional<PuzzleDescription> PictureFile::load(const std::string& path, std::string& error) {
    // Binary mode hands over the bytes unchanged; parse() deals with the line ends itself.
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return parse(text.str(), error);
}
