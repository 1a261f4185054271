/*
 * Describes a puzzle file as one JSON object for the info subcommand. describe writes the fields
 * held by the format classes, then appends the clues from a board the reader lends it; when the
 * file cannot be read, the object holds the error alone. All fields go through a single
 * JsonObjectWriter, so the order of the add calls is the order in the output.
 */
#include "apps/tessera/InfoCommand.h"

#include <cstdio>
#include <iostream>
#include <memory>

#include "apps/tessera/JsonObjectWriter.h"
#include "apps/tessera/PuzzleFileReader.h"
#include "engine/base/IntegerObject.h"
#include "engine/base/StringObject.h"
#include "generic/format/VTGenFormatColor.h"
#include "product/format/VTRgnFormatBlock.h"
#include "product/format/VTRgnFormatPuzzle.h"
#include "product/model/VTRgnModelBoard.h"

using nlohmann::ordered_json;

namespace {

constexpr int kExitFailure = 1;

// A null text becomes an empty string, so its field stays in the output.
std::string textOf(const engine::StringObject* text) {
    return text ? text->getString() : std::string();
}

InfoCommand::Description failure(const std::string& message) {
    JsonObjectWriter writer;
    writer.add("error", message);
    return {writer.finish(), true};
}

// The buffer holds '#', six digits and the terminator. The mask keeps the low 24 bits, so a
// negative number cannot need more digits; 255 gives #0000ff.
std::string rgbText(int rgb) {
    char text[8];
    std::snprintf(text, sizeof(text), "#%06x", static_cast<unsigned>(rgb) & 0xffffffu);
    return text;
}

ordered_json describePalette(const VTGenFormatPalette& palette) {
    ordered_json colors = ordered_json::array();
    for (engine::RefObject* object : *palette.getColors()) {
        // The cast is unchecked: the array must hold nothing but VTGenFormatColor objects.
        auto* color = static_cast<VTGenFormatColor*>(object);
        colors.push_back({{"id", color->getId()}, {"rgb", rgbText(color->getRgb())}});
    }
    return colors;
}

// [{"id":4,"color":1,"cells":[[0,0],[1,0]]},...]: every cell of the puzzle, written straight from
// the numbers.
std::string regionsText(const engine::ObjectArray& regions) {
    std::string text = "[";
    for (engine::RefObject* object : regions) {
        auto* block = static_cast<VTRgnFormatBlock*>(object);
        // Only the opening bracket is there before the first region, so a longer text means that a
        // comma is due.
        text += text.size() > 1 ? ",{\"id\":" : "{\"id\":";
        text += std::to_string(block->getRegionId()->getValue());
        text += ",\"color\":";
        text += std::to_string(block->getColorId());
        text += ",\"cells\":[";
        const std::vector<int>& coordinates = block->getCoordinates();
        // Coordinates come in pairs: 0, 0, 1, 0 gives [0,0],[1,0]. The bound i + 1 stops before a
        // last number without a partner, and an empty list gives an empty cells array.
        for (size_t i = 0; i + 1 < coordinates.size(); i += 2) {
            text += i == 0 ? "[" : ",[";
            text += std::to_string(coordinates[i]);
            text += ',';
            text += std::to_string(coordinates[i + 1]);
            text += ']';
        }
        text += "]}";
    }
    return text + "]";
}

// Needs a puzzle that was read successfully, as the header, code, version and data are
// dereferenced without a check.
void describePuzzle(JsonObjectWriter& writer, const VTRgnFormatPuzzle& puzzle) {
    const VTGenFormatHeader& header = *puzzle.getHeader();
    const VTGenFormatCode& code = *header.getCode();
    const VTGenFormatVersion& version = *header.getFormatVersion();
    const auto& data = static_cast<const VTRgnFormatData&>(*puzzle.getData());
    const std::string family = textOf(code.getFamily());
    const std::string variant = textOf(code.getVariant());
    const std::string serial = textOf(header.getSerialNumber());
    // The three parts are joined without a separator, and a missing part adds nothing.
    writer.add("puzzleId", family + variant + serial);
    writer.add("family", family);
    writer.add("variant", variant);
    writer.add("model", textOf(code.getModel()));
    writer.add("serial", serial);
    writer.add("name", textOf(header.getName()));
    writer.add("difficulty", header.getDifficulty());
    writer.add("difficultyName", textOf(header.getDifficultyName()));
    // The braces make an array of two numbers, so major 1 and minor 10 stay apart as [1,10].
    writer.add("formatVersion", {version.getMajor(), version.getMinor()});
    writer.add("width", data.getDimensions()->getWidth());
    writer.add("height", data.getDimensions()->getHeight());
    writer.add("palette", describePalette(*data.getPalette()));
    // Goes in as finished text; it holds only numbers and fixed keys, so nothing in it needs
    // escaping.
    writer.addText("regions", regionsText(*data.getRegions()));
}

ordered_json numbers(const engine::ObjectArray* array) {
    ordered_json values = ordered_json::array();
    for (engine::RefObject* object : *array) {
        // As with the palette, the element type is taken on trust from the caller: only
        // IntegerObject may be in the array.
        values.push_back(static_cast<engine::IntegerObject*>(object)->getValue());
    }
    return values;
}

// What the board model derives from the puzzle: the clues of every line.
void describeClues(JsonObjectWriter& writer, const VTRgnModelBoard& board) {
    writer.add("cluesCount", board.getCluesCount());
    writer.add("rowCounts", numbers(board.getRowCountHints()));
    writer.add("colCounts", numbers(board.getColCountHints()));
    writer.add("rowRuns", numbers(board.getRowRunHints()));
    writer.add("colRuns", numbers(board.getColRunHints()));
    writer.add("maxHintsLength", board.getMaxHintsLength());
    writer.add("hintsCount", board.getHintsCount());
}

}  // namespace

void InfoCommand::add(CLI::App& app, int& exitStatus) {
    CLI::App* command =
        app.add_subcommand("info", "Print the puzzle file as JSON (no GL, no window)");
    // The parser fills this string after add has returned, so the callback shares its ownership.
    // exitStatus is captured by reference and must outlive the parsing.
    auto path = std::make_shared<std::string>();
    command->add_option("PUZZLE", *path, "a caf.xml file or a folder holding one")->required();
    command->callback([path, &exitStatus] {
        const Description description = describe(*path);
        // The error object goes to standard output as well, so a reader finds JSON there in both
        // cases.
        std::cout << description.json << '\n';
        if (description.failed) {
            // On success the status is left as the caller set it.
            exitStatus = kExitFailure;
        }
    });
}

InfoCommand::Description InfoCommand::describe(const std::string& path) {
    PuzzleFileReader reader;
    if (const std::optional<std::string> error = reader.read(path)) {
        return failure(*error);
    }
    JsonObjectWriter writer;
    describePuzzle(writer, reader.getPuzzle());
    // Runs before finish closes the object, so the clues become fields beside those of the format.
    reader.withBoard([&writer](const VTRgnModelBoard& board) { describeClues(writer, board); });
    return {writer.finish(), false};
}
