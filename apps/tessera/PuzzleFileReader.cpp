#include "apps/tessera/PuzzleFileReader.h"

#include <filesystem>
#include <pugixml.hpp>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/StringObject.h"
#include "engine/core/FileStore.h"
#include "generic/model/LoadedPuzzleContext.h"
#include "generic/puzzle/PuzzleFileCheck.h"
#include "host/desktop/DesktopHostServices.h"
#include "product/format/VTRgnFormatSave.h"
#include "product/model/VTRgnModelBoard.h"

namespace {

constexpr char kPuzzleFileName[] = "caf.xml";

std::string puzzleFilePath(const std::string& path) {
    const std::filesystem::path given(path);
    std::error_code unreadable;
    return std::filesystem::is_directory(given, unreadable) ? (given / kPuzzleFileName).string()
                                                            : path;
}

// The puzzle as the board model sees it while the command builds one: its header, and no
// identifier, so that no history is read and nothing is written.
class CommandPuzzleContext : public LoadedPuzzleContext {
public:
    // Registers itself for its lifetime. The destructor installs null, not an earlier context, so
    // two of these must not overlap; copying is barred because a copy's end would unregister the
    // original.
    explicit CommandPuzzleContext(VTGenFormatHeader* header) : header_(header) { install(this); }
    ~CommandPuzzleContext() override { install(nullptr); }
    CommandPuzzleContext(const CommandPuzzleContext&) = delete;
    CommandPuzzleContext& operator=(const CommandPuzzleContext&) = delete;

    std::optional<std::string> getPuzzleId() const override { return std::nullopt; }
    VTGenFormatHeader* getHeader() const override { return header_; }
    int64_t getPlayTime() const override { return 0; }
    std::optional<std::string> getDataDir(std::string_view) const override { return {}; }
    bool isSafePuzzleId(std::string_view) const override { return false; }
    const char* getLogTag() const override { return DesktopHostServices::kFamilyName; }

private:
    VTGenFormatHeader* header_;
};

}  // namespace

std::optional<std::string> PuzzleFileReader::read(const std::string& path) {
    file_ = puzzleFilePath(path);
    std::error_code unreadable;
    if (!std::filesystem::is_regular_file(file_, unreadable)) {
        return "puzzle file not found: " + file_;
    }
    // An unreadable file becomes empty text, which pugixml rejects for lack of a document element,
    // so it leaves through the parse error below.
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
        // The message is copied into the returned string before the pool is drained.
        return error ? error->getString() : "puzzle file does not convert: " + file_;
    }
    if (std::optional<std::string> fault = PuzzleFileCheck::checkConverted(text, *puzzle_)) {
        return "the puzzle file " + file_ + " cannot be played: " + *fault;
    }
    return std::nullopt;
}

// The board model built on the puzzle already converted, as the loaded puzzle builds it, with
// an empty save: no second read of the file, no data folder.
void PuzzleFileReader::withBoard(const std::function<void(const VTRgnModelBoard&)>& use) const {
    // Declared first so that it goes last: the board is released and the pool drained while the
    // context is still installed.
    const CommandPuzzleContext context(puzzle_->getHeader());
    engine::AutoreleasePool pool;
    auto board = engine::RefPtr<VTRgnModelBoard>(VTRgnModelBoard::create());
    board->init(puzzle_->getData(), VTRgnFormatSave::create());
    // The callee must not keep the reference, since the board is released on return.
    use(*board);
}
