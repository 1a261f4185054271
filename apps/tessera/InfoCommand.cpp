#include "apps/tessera/InfoCommand.h"

#include <cstdio>
#include <iostream>
#include <memory>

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

std::string textOf(const engine::StringObject* text) {
    return text ? text->getString() : std::string();
}

std::string rgbText(int rgb) {
    char text[8];
    std::snprintf(text, sizeof(text), "#%06x", static_cast<unsigned>(rgb) & 0xffffffu);
    return text;
}

ordered_json describePalette(const VTGenFormatPalette& palette) {
    ordered_json colors = ordered_json::array();
    for (engine::RefObject* object : *palette.getColors()) {
        auto* color = static_cast<VTGenFormatColor*>(object);
        colors.push_back({{"id", color->getId()}, {"rgb", rgbText(color->getRgb())}});
    }
    return colors;
}

ordered_json describeCells(const engine::ObjectArray& coordinates) {
    ordered_json cells = ordered_json::array();
    for (size_t i = 0; i + 1 < coordinates.count(); i += 2) {
        auto* column = static_cast<engine::StringObject*>(coordinates.objectAtIndex(i));
        auto* row = static_cast<engine::StringObject*>(coordinates.objectAtIndex(i + 1));
        cells.push_back({column->intValue(), row->intValue()});
    }
    return cells;
}

ordered_json describeRegions(const engine::ObjectArray& regions) {
    ordered_json described = ordered_json::array();
    for (engine::RefObject* object : regions) {
        auto* block = static_cast<VTRgnFormatBlock*>(object);
        described.push_back({{"id", block->getRegionId()->getValue()},
                             {"color", block->getColorId()},
                             {"cells", describeCells(*block->getCellsCoordinates())}});
    }
    return described;
}

ordered_json describePuzzle(const VTRgnFormatPuzzle& puzzle) {
    const VTGenFormatHeader& header = *puzzle.getHeader();
    const VTGenFormatCode& code = *header.getCode();
    const VTGenFormatVersion& version = *header.getFormatVersion();
    const auto& data = static_cast<const VTRgnFormatData&>(*puzzle.getData());
    const std::string family = textOf(code.getFamily());
    const std::string variant = textOf(code.getVariant());
    const std::string serial = textOf(header.getSerialNumber());
    return ordered_json{
        {"puzzleId", family + variant + serial},
        {"family", family},
        {"variant", variant},
        {"model", textOf(code.getModel())},
        {"serial", serial},
        {"name", textOf(header.getName())},
        {"difficulty", header.getDifficulty()},
        {"difficultyName", textOf(header.getDifficultyName())},
        {"formatVersion", {version.getMajor(), version.getMinor()}},
        {"width", data.getDimensions()->getWidth()},
        {"height", data.getDimensions()->getHeight()},
        {"palette", describePalette(*data.getPalette())},
        {"regions", describeRegions(*data.getRegions())},
    };
}

ordered_json numbers(const engine::ObjectArray* array) {
    ordered_json values = ordered_json::array();
    for (engine::RefObject* object : *array) {
        values.push_back(static_cast<engine::IntegerObject*>(object)->getValue());
    }
    return values;
}

// What the board model derives from the puzzle: the clues of every line.
void addClues(ordered_json& description, const VTRgnModelBoard& board) {
    description["cluesCount"] = board.getCluesCount();
    description["rowCounts"] = numbers(board.getRowCountHints());
    description["colCounts"] = numbers(board.getColCountHints());
    description["rowRuns"] = numbers(board.getRowRunHints());
    description["colRuns"] = numbers(board.getColRunHints());
    description["maxHintsLength"] = board.getMaxHintsLength();
    description["hintsCount"] = board.getHintsCount();
}

}  // namespace

void InfoCommand::add(CLI::App& app, int& exitStatus) {
    CLI::App* command =
        app.add_subcommand("info", "Print the puzzle file as JSON (no GL, no window)");
    auto path = std::make_shared<std::string>();
    command->add_option("PUZZLE", *path, "a caf.xml file or a folder holding one")->required();
    command->callback([path, &exitStatus] {
        const ordered_json description = describe(*path);
        // Texts come from the file as they are; bytes that are not UTF-8 must not end the run.
        std::cout << description.dump(-1, ' ', false, ordered_json::error_handler_t::replace)
                  << '\n';
        if (description.contains("error")) {
            exitStatus = kExitFailure;
        }
    });
}

ordered_json InfoCommand::describe(const std::string& path) {
    PuzzleFileReader reader;
    if (const std::optional<std::string> error = reader.read(path)) {
        return ordered_json{{"error", *error}};
    }
    ordered_json description = describePuzzle(reader.getPuzzle());
    reader.withBoard(
        [&description](const VTRgnModelBoard& board) { addClues(description, board); });
    return description;
}
