#include "apps/tessera/InfoCommand.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <pugixml.hpp>

#include "apps/tessera/HostEnvironment.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/IntegerObject.h"
#include "engine/base/StringObject.h"
#include "engine/core/FileStore.h"
#include "generic/format/VTGenFormatColor.h"
#include "generic/puzzle/PuzzleFileCheck.h"
#include "generic/puzzle/VTGenPuzzle.h"
#include "product/format/VTRgnFormatBlock.h"
#include "product/format/VTRgnFormatPuzzle.h"
#include "product/model/VTRgnModelBoard.h"

using nlohmann::ordered_json;

namespace {

constexpr char kPuzzleFileName[] = "caf.xml";
constexpr int kExitFailure = 1;

std::string textOf(const engine::StringObject* text) {
    return text ? text->getString() : std::string();
}

ordered_json errorObject(const std::string& message) {
    return ordered_json{{"error", message}};
}

std::string puzzleFilePath(const std::string& path) {
    const std::filesystem::path given(path);
    std::error_code unreadable;
    return std::filesystem::is_directory(given, unreadable) ? (given / kPuzzleFileName).string()
                                                            : path;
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

// What the board model derives from the puzzle: the clues of every line. The puzzle is loaded as
// the host would load it, from a scratch data folder, so nothing of a real one is read or written.
void addClues(ordered_json& description, const std::string& file) {
    ScratchDirectory scratch;
    HostEnvironment environment(scratch.path(), DesktopHostOptions(), nullptr);
    engine::AutoreleasePool pool;
    using engine::StringObject;
    VTGenPuzzle* puzzle = VTGenPuzzle::loadPuzzle(VTGenPuzzleParams::create(
        StringObject::create(description["puzzleId"].get<std::string>()),
        StringObject::create(file), StringObject::create(""), StringObject::create(""), 1, 0));
    const auto& board = static_cast<const VTRgnModelBoard&>(*puzzle->getBoard());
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
    const std::string file = puzzleFilePath(path);
    std::error_code unreadable;
    if (!std::filesystem::is_regular_file(file, unreadable)) {
        return errorObject("puzzle file not found: " + file);
    }
    const std::string text = engine::FileStore::getInstance().getStringFromFile(file).value_or("");
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        return errorObject("puzzle file is not well-formed XML: " + file + ": " +
                           parsed.description() + " at offset " + std::to_string(parsed.offset));
    }
    engine::AutoreleasePool pool;
    VTRgnFormatPuzzle* puzzle = VTRgnFormatPuzzle::create();
    engine::StringObject* error = nullptr;
    if (!puzzle->fromXML(document.document_element(), &error)) {
        return errorObject(error ? error->getString() : "puzzle file does not convert: " + file);
    }
    if (auto fault = PuzzleFileCheck::checkConverted(text, *puzzle)) {
        return errorObject("the puzzle file " + file + " cannot be played: " + *fault);
    }
    ordered_json description = describePuzzle(*puzzle);
    addClues(description, file);
    return description;
}
