#include "apps/tessera/InfoCommand.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <pugixml.hpp>

#include "apps/tessera/JsonObjectWriter.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/IntegerObject.h"
#include "engine/base/RefPtr.h"
#include "engine/base/StringObject.h"
#include "engine/core/FileStore.h"
#include "generic/format/VTGenFormatColor.h"
#include "generic/model/LoadedPuzzleContext.h"
#include "generic/puzzle/PuzzleFileCheck.h"
#include "host/desktop/DesktopHostServices.h"
#include "product/format/VTRgnFormatBlock.h"
#include "product/format/VTRgnFormatPuzzle.h"
#include "product/format/VTRgnFormatSave.h"
#include "product/model/VTRgnModelBoard.h"

using nlohmann::ordered_json;

namespace {

constexpr char kPuzzleFileName[] = "caf.xml";
constexpr int kExitFailure = 1;

std::string textOf(const engine::StringObject* text) {
    return text ? text->getString() : std::string();
}

InfoCommand::Description failure(const std::string& message) {
    JsonObjectWriter writer;
    writer.add("error", message);
    return {writer.finish(), true};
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

// [{"id":4,"color":1,"cells":[[0,0],[1,0]]},...]: every cell of the puzzle, written straight from
// the numbers.
std::string regionsText(const engine::ObjectArray& regions) {
    std::string text = "[";
    for (engine::RefObject* object : regions) {
        auto* block = static_cast<VTRgnFormatBlock*>(object);
        text += text.size() > 1 ? ",{\"id\":" : "{\"id\":";
        text += std::to_string(block->getRegionId()->getValue());
        text += ",\"color\":";
        text += std::to_string(block->getColorId());
        text += ",\"cells\":[";
        const std::vector<int>& coordinates = block->getCoordinates();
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

void describePuzzle(JsonObjectWriter& writer, const VTRgnFormatPuzzle& puzzle) {
    const VTGenFormatHeader& header = *puzzle.getHeader();
    const VTGenFormatCode& code = *header.getCode();
    const VTGenFormatVersion& version = *header.getFormatVersion();
    const auto& data = static_cast<const VTRgnFormatData&>(*puzzle.getData());
    const std::string family = textOf(code.getFamily());
    const std::string variant = textOf(code.getVariant());
    const std::string serial = textOf(header.getSerialNumber());
    writer.add("puzzleId", family + variant + serial);
    writer.add("family", family);
    writer.add("variant", variant);
    writer.add("model", textOf(code.getModel()));
    writer.add("serial", serial);
    writer.add("name", textOf(header.getName()));
    writer.add("difficulty", header.getDifficulty());
    writer.add("difficultyName", textOf(header.getDifficultyName()));
    writer.add("formatVersion", {version.getMajor(), version.getMinor()});
    writer.add("width", data.getDimensions()->getWidth());
    writer.add("height", data.getDimensions()->getHeight());
    writer.add("palette", describePalette(*data.getPalette()));
    writer.addText("regions", regionsText(*data.getRegions()));
}

ordered_json numbers(const engine::ObjectArray* array) {
    ordered_json values = ordered_json::array();
    for (engine::RefObject* object : *array) {
        values.push_back(static_cast<engine::IntegerObject*>(object)->getValue());
    }
    return values;
}

// The puzzle as the board model sees it while `info` builds one: its header, and no identifier,
// so that no history is read and nothing is written.
class InfoPuzzleContext : public LoadedPuzzleContext {
public:
    explicit InfoPuzzleContext(VTGenFormatHeader* header) : header_(header) { install(this); }
    ~InfoPuzzleContext() override { install(nullptr); }
    InfoPuzzleContext(const InfoPuzzleContext&) = delete;
    InfoPuzzleContext& operator=(const InfoPuzzleContext&) = delete;

    std::optional<std::string> getPuzzleId() const override { return std::nullopt; }
    VTGenFormatHeader* getHeader() const override { return header_; }
    int64_t getPlayTime() const override { return 0; }
    std::optional<std::string> getDataDir(std::string_view) const override { return {}; }
    bool isSafePuzzleId(std::string_view) const override { return false; }
    const char* getLogTag() const override { return DesktopHostServices::kFamilyName; }

private:
    VTGenFormatHeader* header_;
};

// What the board model derives from the puzzle: the clues of every line.
void describeClues(JsonObjectWriter& writer, const VTRgnFormatPuzzle& puzzle) {
    const InfoPuzzleContext context(puzzle.getHeader());
    auto board = engine::RefPtr<VTRgnModelBoard>(VTRgnModelBoard::create());
    board->init(puzzle.getData(), VTRgnFormatSave::create());
    writer.add("cluesCount", board->getCluesCount());
    writer.add("rowCounts", numbers(board->getRowCountHints()));
    writer.add("colCounts", numbers(board->getColCountHints()));
    writer.add("rowRuns", numbers(board->getRowRunHints()));
    writer.add("colRuns", numbers(board->getColRunHints()));
    writer.add("maxHintsLength", board->getMaxHintsLength());
    writer.add("hintsCount", board->getHintsCount());
}

}  // namespace

void InfoCommand::add(CLI::App& app, int& exitStatus) {
    CLI::App* command =
        app.add_subcommand("info", "Print the puzzle file as JSON (no GL, no window)");
    auto path = std::make_shared<std::string>();
    command->add_option("PUZZLE", *path, "a caf.xml file or a folder holding one")->required();
    command->callback([path, &exitStatus] {
        const Description description = describe(*path);
        std::cout << description.json << '\n';
        if (description.failed) {
            exitStatus = kExitFailure;
        }
    });
}

InfoCommand::Description InfoCommand::describe(const std::string& path) {
    const std::string file = puzzleFilePath(path);
    std::error_code unreadable;
    if (!std::filesystem::is_regular_file(file, unreadable)) {
        return failure("puzzle file not found: " + file);
    }
    const std::string text = engine::FileStore::getInstance().getStringFromFile(file).value_or("");
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        return failure("puzzle file is not well-formed XML: " + file + ": " + parsed.description() +
                       " at offset " + std::to_string(parsed.offset));
    }
    engine::AutoreleasePool pool;
    VTRgnFormatPuzzle* puzzle = VTRgnFormatPuzzle::create();
    engine::StringObject* error = nullptr;
    if (!puzzle->fromXML(document.document_element(), &error)) {
        return failure(error ? error->getString() : "puzzle file does not convert: " + file);
    }
    if (auto fault = PuzzleFileCheck::checkConverted(text, *puzzle)) {
        return failure("the puzzle file " + file + " cannot be played: " + *fault);
    }
    document.reset();
    JsonObjectWriter writer;
    describePuzzle(writer, *puzzle);
    describeClues(writer, *puzzle);
    return {writer.finish(), false};
}
