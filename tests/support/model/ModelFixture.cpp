/*
 * Builds a board model directly from puzzle and save files in a temporary folder. The constructor
 * redirects the writable path, the clock, the puzzle factory and the puzzle context to the
 * fixture, and the destructor puts them back or clears them. A test writes its puzzle file first,
 * then load reads it through the shared factory's format objects and hands their data to a new
 * board. All of this is process-wide state, so two fixtures must not overlap.
 */
#include "tests/support/model/ModelFixture.h"

#include <pugixml.hpp>

#include "engine/core/FileStore.h"
#include "engine/core/NotificationCenter.h"
#include "generic/model/Notifications.h"
#include "generic/model/ProgressFiles.h"
#include "generic/model/VTGenPuzzleFactory.h"
#include "product/model/VTRgnPuzzleFactory.h"

namespace testing_support {

namespace {

constexpr const char* kCafFileName = "caf.xml";
constexpr const char* kSaveFileName = "save.xml";

// The root element of an XML file; empty when the file is missing or not XML.
pugi::xml_node readRoot(const std::string& path, pugi::xml_document& document) {
    // The caller passes in the document because it owns the tree; the returned node is only a
    // handle and is valid no longer than the document.
    const auto text = engine::FileStore::getInstance().getStringFromFile(path);
    if (!text || !document.load_buffer(text->data(), text->size())) {
        return {};
    }
    return document.document_element();
}

}  // namespace

// The old path is saved in the initialiser list, before the body replaces it.
ModelFixture::ModelFixture()
    : previousWritablePath_(engine::FileStore::getInstance().getWritablePath()),
      clock_(kFixtureClockStart) {
    engine::FileStore::getInstance().setWritablePath(dir_.path());
    engine::Clock::install(&clock_);
    VTRgnPuzzleFactory::initSharedFactory();
    install(this);
}

ModelFixture::~ModelFixture() {
    // The board goes first, while the context, factory and clock it was built with are still
    // installed.
    board_.reset();
    install(nullptr);
    VTGenPuzzleFactory::setSharedFactory(nullptr);
    engine::Clock::install(nullptr);
    engine::FileStore::getInstance().setWritablePath(previousWritablePath_);
    ProgressFiles::reset();
}

std::string ModelFixture::folderOf(const std::string& puzzleId) const {
    return puzzleFolderIn(dir_.path(), puzzleId);
}

std::string ModelFixture::fileOf(const std::string& puzzleId, const std::string& name) const {
    return folderOf(puzzleId) + "/" + name;
}

void ModelFixture::putPuzzle(const PuzzleSpec& spec) {
    writeFile(fileOf(spec.puzzleId(), kCafFileName), makePuzzleXml(spec));
}

VTRgnModelBoard* ModelFixture::load(const PuzzleSpec& spec) {
    board_.reset();
    // Set before the file is read, so the context already names this puzzle while it converts, and
    // still does if that fails.
    puzzleId_ = spec.puzzleId();
    VTGenPuzzleFactory* factory = VTGenPuzzleFactory::getSharedFactory();
    puzzle_.reset(factory->createFormatPuzzle());
    save_.reset(factory->createFormatSave());
    pugi::xml_document caf;
    engine::StringObject* error = nullptr;
    if (!puzzle_->fromXML(readRoot(fileOf(*puzzleId_, kCafFileName), caf), &error)) {
        return nullptr;
    }
    pugi::xml_document save;
    // With no save file the root is empty, and the board starts from the newly created save.
    if (pugi::xml_node root = readRoot(fileOf(*puzzleId_, kSaveFileName), save)) {
        save_->fromXML(root, &error);
    }
    auto* board = engine::as<VTRgnModelBoard>(factory->createModelBoard());
    board_.reset(board);
    board->init(puzzle_->getData(), save_.get());
    return board;
}

void ModelFixture::close() const {
    engine::NotificationCenter::shared().postNotification(NOTIFY_SYSTEM_APP_CLOSING);
}

std::optional<std::string> ModelFixture::getPuzzleId() const {
    return puzzleId_;
}

VTGenFormatHeader* ModelFixture::getHeader() const {
    return puzzle_ ? puzzle_->getHeader() : nullptr;
}

std::optional<std::string> ModelFixture::getDataDir(std::string_view puzzleId) const {
    if (!isSafePuzzleId(puzzleId)) {
        return std::nullopt;
    }
    return folderOf(std::string(puzzleId));
}

bool ModelFixture::isSafePuzzleId(std::string_view puzzleId) const {
    // The id becomes a folder name, so it must not lead out of the parent folder: "a.b" passes,
    // while "a/b", "a..b" and the single character "a" are refused.
    return puzzleId.size() >= 2 && puzzleId.find_first_of("/\\") == std::string_view::npos &&
           puzzleId.find("..") == std::string_view::npos;
}

}  // namespace testing_support
