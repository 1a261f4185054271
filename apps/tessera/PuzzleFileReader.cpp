#include "apps/tessera/PuzzleFileReader.h"

#include <filesystem>
#include <pugixml.hpp>

#include "apps/tessera/HostEnvironment.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/StringObject.h"
#include "engine/core/FileStore.h"
#include "generic/puzzle/PuzzleFileCheck.h"
#include "generic/puzzle/VTGenPuzzle.h"
#include "product/model/VTRgnModelBoard.h"

namespace {

constexpr char kPuzzleFileName[] = "caf.xml";

std::string puzzleFilePath(const std::string& path) {
    const std::filesystem::path given(path);
    std::error_code unreadable;
    return std::filesystem::is_directory(given, unreadable) ? (given / kPuzzleFileName).string()
                                                            : path;
}

std::string textOf(const engine::StringObject* text) {
    return text ? text->getString() : std::string();
}

}  // namespace

std::optional<std::string> PuzzleFileReader::read(const std::string& path) {
    file_ = puzzleFilePath(path);
    std::error_code unreadable;
    if (!std::filesystem::is_regular_file(file_, unreadable)) {
        return "puzzle file not found: " + file_;
    }
    const std::string text = engine::FileStore::getInstance().getStringFromFile(file_).value_or("");
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        return "puzzle file is not well-formed XML: " + file_ + ": " + parsed.description() +
               " at offset " + std::to_string(parsed.offset);
    }
    engine::AutoreleasePool pool;
    puzzle_.reset(VTRgnFormatPuzzle::create());
    engine::StringObject* error = nullptr;
    if (!puzzle_->fromXML(document.document_element(), &error)) {
        return error ? error->getString() : "puzzle file does not convert: " + file_;
    }
    if (std::optional<std::string> fault = PuzzleFileCheck::checkConverted(text, *puzzle_)) {
        return "the puzzle file " + file_ + " cannot be played: " + *fault;
    }
    return std::nullopt;
}

std::string PuzzleFileReader::getPuzzleId() const {
    const VTGenFormatHeader& header = *puzzle_->getHeader();
    const VTGenFormatCode& code = *header.getCode();
    return textOf(code.getFamily()) + textOf(code.getVariant()) + textOf(header.getSerialNumber());
}

void PuzzleFileReader::withBoard(const std::function<void(const VTRgnModelBoard&)>& use) const {
    ScratchDirectory scratch;
    HostEnvironment environment(scratch.path(), DesktopHostOptions(), nullptr);
    engine::AutoreleasePool pool;
    using engine::StringObject;
    VTGenPuzzle* puzzle = VTGenPuzzle::loadPuzzle(
        VTGenPuzzleParams::create(StringObject::create(getPuzzleId()), StringObject::create(file_),
                                  StringObject::create(""), StringObject::create(""), 1, 0));
    use(static_cast<const VTRgnModelBoard&>(*puzzle->getBoard()));
}
