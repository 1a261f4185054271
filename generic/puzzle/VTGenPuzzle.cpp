/*
 * Loads a puzzle file and its save into a model board, keeps the play clock, and hands the
 * progress back as XML. Loading parses both files, drops a save that belongs to another puzzle,
 * converts the rest to format objects and builds the board from them. What became of the save is
 * carried in saveFate_ and acted on only once the puzzle has proved playable. From then on, the
 * board's notifications drive the clock and the need to save, and the closing notifications write
 * the save file.
 */
#include "generic/puzzle/VTGenPuzzle.h"

#include <cstring>
#include <initializer_list>

#include "engine/core/Clock.h"
#include "engine/core/ConfinedFolder.h"
#include "engine/core/FileStore.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "generic/model/Notifications.h"
#include "generic/model/ProgressFiles.h"
#include "generic/model/VTGenModelUpdateNotification.h"
#include "generic/model/VTGenPuzzleFactory.h"
#include "generic/puzzle/MainPuzzleContext.h"
#include "generic/puzzle/ProgressToasts.h"
#include "generic/puzzle/PuzzleFileCheck.h"
#include "generic/puzzle/VTAppUtils.h"

using engine::FileStore;
using engine::LogPriority;
using engine::NotificationCenter;
using engine::RefObject;
using engine::StringObject;

namespace {

constexpr size_t kMaxIdentityPartLength = 100;
constexpr const char* kUnreadableSaveHold = "the save file on disk could not be read and is kept";

// Returned by reference so that loading, unloading and the destructor all change the same slot.
// The slot owns one reference to its puzzle.
VTGenPuzzle*& mainPuzzleReference() {
    static VTGenPuzzle* puzzle = nullptr;
    return puzzle;
}

const char* textOrNull(const StringObject* text) {
    return text ? text->getCString() : nullptr;
}

// Family, variant and serial number joined; "" when one is missing (null) or too long.
std::string joinedIdentity(std::initializer_list<const char*> parts) {
    std::string identifier;
    for (const char* part : parts) {
        if (!part || std::strlen(part) > kMaxIdentityPartLength) {
            return "";
        }
        identifier += part;
    }
    return identifier;
}

StringObject* attributeOrNull(const pugi::xml_node& element, const char* name) {
    pugi::xml_attribute attribute = element.attribute(name);
    // An attribute that is present but empty gives an empty string, and only an absent one gives
    // null. joinedIdentity relies on this: it rejects null but accepts an empty part.
    return attribute ? StringObject::create(attribute.value()) : nullptr;
}

}  // namespace

VTGenPuzzle::~VTGenPuzzle() {
    // unloadMainPuzzle has already cleared the slot on the usual path; this covers a puzzle
    // destroyed in another way, which would leave a dangling pointer.
    if (mainPuzzleReference() == this) {
        mainPuzzleReference() = nullptr;
    }
    // Otherwise the notification center would keep calling a destroyed object.
    NotificationCenter::shared().removeAllObservers(this);
}

VTGenPuzzle* VTGenPuzzle::loadPuzzle(VTGenPuzzleParams* params) {
    // The previous puzzle gives up the slot and its reference before the new one exists, so the
    // two are never main at the same time.
    unloadMainPuzzle();
    LoadedPuzzleContext::install(&MainPuzzleContext::shared());
    ProgressToasts::install();
    // The creation reference is the main-puzzle reference itself.
    auto* puzzle = engine::newObject<VTGenPuzzle>();
    // The slot is filled before injectParams runs, so whatever asks MainPuzzleContext during the
    // load already finds this puzzle.
    mainPuzzleReference() = puzzle;
    puzzle->injectParams(params);
    return puzzle;
}

VTGenPuzzle* VTGenPuzzle::mainPuzzle() {
    return mainPuzzleReference();
}

void VTGenPuzzle::unloadMainPuzzle() {
    if (VTGenPuzzle* puzzle = mainPuzzleReference()) {
        // Cleared before the release, so code that runs while the puzzle is being destroyed does
        // not get it from mainPuzzle().
        mainPuzzleReference() = nullptr;
        puzzle->release();
    }
}

// The order of the steps matters. Both documents must be parsed before their serial numbers are
// compared, the comparison must precede the conversion so that a foreign save never reaches the
// board, and the board must exist before the save's fate is passed to its history.
void VTGenPuzzle::injectParams(VTGenPuzzleParams* params) {
    savePath_.reset(params->getSavePath());
    if (!savePath_->getString().empty()) {
        ProgressFiles::prepareFolder(engine::ConfinedFolder::folderOf(savePath_->getString()));
    }
    // The raw text is kept beside the parsed document because checkConverted searches it for NUL
    // characters, which the document no longer shows.
    const std::string cafText = readPuzzleFile(params->getCafPath()->getString());
    readSaveFile();
    volumeId_.reset(params->getVolumeId());
    volumeSize_ = params->getVolumeSize();
    puzzleIndex_ = params->getPuzzleIndex();
    dropMismatchedSave();
    // Set ahead of convertDocuments, which names this path when the puzzle cannot be played.
    cafID_.reset(params->getCafPath());
    readIdentity();
    convertDocuments(cafText);
    // Everything the puzzle needs of the files is in the format objects now.
    puzzleCaf_.reset();
    puzzleSave_.reset();
    startTime_ = engine::Clock::nowSeconds();

    VTGenPuzzleFactory* factory = VTGenPuzzleFactory::getSharedFactory();
    board_.reset(factory->createModelBoard());
    // A puzzle file that is not whole gives a board without cells, which no view shows.
    board_->init(isLoaded_ ? getData() : nullptr, saveType_.get());
    // Last condition for a playable puzzle: the conversion may succeed and still produce a board
    // without cells.
    isLoaded_ = isLoaded_ && board_->getCellsCount() > 0;
    followSaveFate();
    // Observing starts after the board is set up, so notifications posted during its construction
    // do not mark the puzzle as needing a save.
    registerObservers();
    isSolved_ = board_->getIsSolved();
    // A puzzle that was already solved when loaded opens with its clock stopped.
    playTimePaused_ = isSolved_;
}

std::string VTGenPuzzle::readPuzzleFile(const std::string& cafPath) {
    puzzleCaf_.reset();
    if (!FileStore::getInstance().isFileExist(cafPath)) {
        engine::log(LogPriority::Error, VTAppUtils::getLogTag(), "File not found %s",
                    cafPath.c_str());
    }
    // A file that cannot be read goes on as empty text. pugixml reports an error for that too, and
    // the load continues towards a puzzle that is not loaded instead of stopping here.
    const std::string text = FileStore::getInstance().getStringFromFile(cafPath).value_or("");
    const pugi::xml_parse_result result = puzzleCaf_.load_buffer(text.data(), text.size());
    if (!result) {
        engine::log(LogPriority::Error, VTAppUtils::getLogTag(),
                    "VTGenPuzzle::injectParams -> CAF file %s load error. %s", cafPath.c_str(),
                    result.description());
    }
    return text;
}

void VTGenPuzzle::readSaveFile() {
    puzzleSave_.reset();
    // Kept also covers the case of no save file, since neither needs any action later.
    saveFate_ = SaveFate::Kept;
    const std::string& savePath = savePath_->getString();
    FileStore& store = FileStore::getInstance();
    if (!store.isPathExist(savePath)) {
        return;
    }
    // Something other than a file, such as a folder, occupies the path. It is treated as malformed
    // so that followSaveFate sets it aside.
    if (!store.isFileExist(savePath)) {
        engine::log(LogPriority::Error, VTAppUtils::getLogTag(),
                    "VTGenPuzzle::injectParams -> save file %s is not a file", savePath.c_str());
        saveFate_ = SaveFate::Malformed;
        return;
    }
    const auto text = store.getStringFromFile(savePath);
    // Unreadable differs from malformed: the content was never seen and may be good, so the file
    // is held in place later, not set aside.
    if (!text) {
        // One gone in the meantime is no save at all.
        saveFate_ = store.isFileExist(savePath) ? SaveFate::Unreadable : SaveFate::Kept;
        return;
    }
    const pugi::xml_parse_result result = puzzleSave_.load_buffer(text->data(), text->size());
    if (!result) {
        engine::log(LogPriority::Error, VTAppUtils::getLogTag(),
                    "VTGenPuzzle::injectParams -> save file %s load error. %s", savePath.c_str(),
                    result.description());
        // pugixml keeps what it parsed before an error. Left in place, that part would be
        // converted as a save, or dropMismatchedSave could replace the malformed fate with a
        // mismatch.
        puzzleSave_.reset();
        saveFate_ = SaveFate::Malformed;
    }
}

void VTGenPuzzle::dropMismatchedSave() {
    // There is no root when the save is absent, unreadable or malformed; the fate set by
    // readSaveFile then stands.
    pugi::xml_node saveRoot = puzzleSave_.document_element();
    if (!saveRoot) {
        return;
    }
    // child() on a null pugixml node returns another null node, so a missing header needs no check
    // of its own.
    pugi::xml_node cafSerial = puzzleCaf_.document_element().child("header").child("serialNumber");
    // The puzzle file keeps the number as element text and the save as an attribute. They are
    // compared as strings, so "0123" and "123" do not match.
    pugi::xml_attribute saveSerial = saveRoot.child("header").child("code").attribute("serial");
    // A puzzle file without a serial number cannot be matched with any save.
    if (cafSerial && saveSerial &&
        std::string(cafSerial.text().as_string()) == saveSerial.value()) {
        return;
    }
    engine::log(LogPriority::Warn, VTAppUtils::getLogTag(),
                "Save + Caf mismatch. Removing saved data");
    // Only the document in memory is dropped here. The board starts without the save, and its
    // history learns of it in followSaveFate.
    puzzleSave_.reset();
    saveFate_ = SaveFate::Mismatched;
}

void VTGenPuzzle::readIdentity() {
    pugi::xml_node header = puzzleCaf_.document_element().child("header");
    pugi::xml_node code = header.child("code");
    family_.reset(attributeOrNull(code, "family"));
    variant_.reset(attributeOrNull(code, "variant"));
    model_.reset(attributeOrNull(code, "model"));
    pugi::xml_node serial = header.child("serialNumber");
    // A missing element leaves null, which later makes the whole puzzle identifier empty.
    serialNumber_.reset(serial ? StringObject::create(serial.text().as_string()) : nullptr);
}

void VTGenPuzzle::convertDocuments(const std::string& cafText) {
    VTGenPuzzleFactory* factory = VTGenPuzzleFactory::getSharedFactory();
    // Both format objects are made before anything can fail, because injectParams passes saveType_
    // to the board even when the puzzle does not convert.
    puzzleType_.reset(factory->createFormatPuzzle());
    saveType_.reset(factory->createFormatSave());
    playTime_ = 0;
    StringObject* error = nullptr;
    isLoaded_ = puzzleType_->fromXML(puzzleCaf_.document_element(), &error);
    if (!isLoaded_) {
        engine::log(LogPriority::Warn, VTAppUtils::getLogTag(), "Puzzle CAF XML parse failed: %s",
                    error ? error->getCString() : "");
        return;
    }
    if (const auto fault = PuzzleFileCheck::checkConverted(cafText, *puzzleType_)) {
        engine::log(LogPriority::Error, VTAppUtils::getLogTag(),
                    "VTGenPuzzle: the puzzle file %s cannot be played: %s", cafID_->getCString(),
                    fault->c_str());
        isLoaded_ = false;
        return;
    }
    // The save is converted only for a playable puzzle; the earlier returns leave the play time at
    // 0.
    convertSave();
    playTime_ = saveType_->getTotal();
}

// A save that converts only in part gives the board what it read, and the file is set aside
// whole.
void VTGenPuzzle::convertSave() {
    pugi::xml_node saveRoot = puzzleSave_.document_element();
    // Having no save to convert is normal, and saveFate_ keeps the value it already has.
    if (!saveRoot) {
        return;
    }
    StringObject* error = nullptr;
    if (saveType_->fromXML(saveRoot, &error)) {
        return;
    }
    engine::log(LogPriority::Warn, VTAppUtils::getLogTag(), "Puzzle Save XML parse failed: %s",
                error ? error->getCString() : "");
    // Replaces Kept, so that the file is set aside although the board uses the part that was read.
    saveFate_ = SaveFate::Malformed;
}

// The files follow what the load made of the save, once the puzzle is known to be played.
void VTGenPuzzle::followSaveFate() {
    // An unplayable puzzle returns before any file is touched, so its save stays on disk under its
    // own name.
    if (!isLoaded_) {
        return;
    }
    VTGenModelHistory* history = board_->getHistory();
    const std::string& savePath = savePath_->getString();
    switch (saveFate_) {
        case SaveFate::Kept:
            return;
        case SaveFate::Unreadable:
            engine::log(LogPriority::Warn, VTAppUtils::getLogTag(),
                        "VTGenPuzzle: the save file %s could not be read; it is left as it is",
                        savePath.c_str());
            // Both the file layer and the board's history receive the same reason, so the hold and
            // its record agree.
            ProgressFiles::hold(savePath, kUnreadableSaveHold);
            history->followHeldSave(kUnreadableSaveHold);
            return;
        case SaveFate::Malformed:
            ProgressFiles::setAside(savePath);
            history->followSetAsideSave();
            return;
        case SaveFate::Mismatched:
            // No file operation takes place for a mismatch; only the history is told.
            history->followDroppedSave();
            return;
    }
}

void VTGenPuzzle::registerObservers() {
    auto& center = NotificationCenter::shared();
    for (const char* name :
         {NOTIFY_CELL_CHANGED, NOTIFY_HINT_CHANGED, NOTIFY_CLEARED, NOTIFY_SOLVED}) {
        center.addObserver(this, &VTGenPuzzle::onPuzzleChanged, name);
    }
    for (const char* name : {NOTIFY_SYSTEM_APP_CLOSING, NOTIFY_SYSTEM_PUZZLE_CLOSING}) {
        center.addObserver(this, &VTGenPuzzle::onPuzzleClosed, name);
    }
}

StringObject* VTGenPuzzle::getPuzzleId() const {
    // Built anew on each call from the three parts. "ab", "x" and "123" give "abx123", and one
    // missing part gives "" and not a shorter identifier.
    return StringObject::create(joinedIdentity(
        {textOrNull(family_.get()), textOrNull(variant_.get()), textOrNull(serialNumber_.get())}));
}

// Gives the identifier from a parsed file without loading the puzzle. It must use the same parts
// in the same order as getPuzzleId, or the two would disagree about one puzzle.
std::string VTGenPuzzle::puzzleIdOf(const pugi::xml_document& caf) {
    pugi::xml_node header = caf.document_element().child("header");
    pugi::xml_node code = header.child("code");
    pugi::xml_attribute family = code.attribute("family");
    pugi::xml_attribute variant = code.attribute("variant");
    pugi::xml_node serial = header.child("serialNumber");
    return joinedIdentity({family ? family.value() : nullptr, variant ? variant.value() : nullptr,
                           serial ? serial.text().as_string() : nullptr});
}

VTGenFormatHeader* VTGenPuzzle::getHeader() const {
    return puzzleType_ ? puzzleType_->getHeader() : nullptr;
}

VTGenFormatData* VTGenPuzzle::getData() const {
    return puzzleType_ ? puzzleType_->getData() : nullptr;
}

int64_t VTGenPuzzle::secondsSinceStart() const {
    return engine::Clock::nowSeconds() - startTime_;
}

int64_t VTGenPuzzle::getPlayTime() const {
    // While the clock is stopped, playTime_ holds the full time. While it runs, the stretch since
    // startTime_ is added: 120 stored seconds and a start 30 seconds ago give 150.
    if (playTimePaused_ || isSolved_) {
        return playTime_;
    }
    return playTime_ + secondsSinceStart();
}

void VTGenPuzzle::setPlayTimePaused(bool paused) {
    // Without this check, a second pause would add the time since startTime_ again.
    if (paused == playTimePaused_) {
        return;
    }
    playTimePaused_ = paused;
    // Pausing moves the running stretch into playTime_. The other branch restarts the stretch, so
    // the time spent paused is not counted.
    if (paused && !isSolved_) {
        playTime_ += secondsSinceStart();
    } else {
        startTime_ = engine::Clock::nowSeconds();
    }
    // Resuming an unfinished puzzle means that its time will change, so it needs saving even
    // before a move is made.
    if (!paused && board_ && !board_->getIsCleared() && !board_->getIsSolved()) {
        isNeedSave_ = true;
    }
    NotificationCenter::shared().postNotification(NOTIFY_PAUSE_CHANGED);
    // A pause is also a moment to try again to write what failed before.
    if (paused) {
        ProgressFiles::retryPendingWrites();
    }
}

void VTGenPuzzle::onPuzzleChanged(RefObject* notification) {
    isNeedSave_ = true;
    auto* update = engine::as<VTGenModelUpdateNotification>(notification);
    // Anything that is not a model update has an empty name and is handled as an ordinary change.
    const std::string name = update && update->getName() ? update->getName()->getString() : "";
    if (name == NOTIFY_CLEARED) {
        // A cleared board starts again from zero with the clock running. The fields are set
        // directly, so no pause notification is posted here.
        playTime_ = 0;
        startTime_ = engine::Clock::nowSeconds();
        playTimePaused_ = false;
    } else if (name == NOTIFY_SOLVED) {
        // This notification resets the time to zero and stops the clock, unlike completion by a
        // move, which keeps the time reached.
        playTime_ = 0;
        playTimePaused_ = true;
    } else if (!isSolved_ && board_->getIsSolved()) {
        // The player has just completed the puzzle: the clock stops at the time reached.
        playTime_ += secondsSinceStart();
        playTimePaused_ = true;
    } else {
        // A change made while the clock is paused at 0 starts the time at 1 second, so it differs
        // from the 0 given to a cleared board.
        if (playTime_ <= 0 && playTimePaused_) {
            playTime_ = 1;
        }
        // An ordinary change resumes a paused clock, and does nothing if it is already running.
        setPlayTimePaused(false);
    }
    // Updated last: the branches above need the old value to notice the move that completes the
    // puzzle, and setPlayTimePaused reads it as well.
    isSolved_ = board_->getIsSolved();
    // A move is a save point for what could not be written.
    ProgressFiles::retryPendingWrites();
}

// Rebuilds the save from the board on each call. The returned reference is to puzzleSave_, so the
// next call overwrites what an earlier caller still refers to.
const pugi::xml_document& VTGenPuzzle::getSavedPuzzle() {
    saveType_.reset(VTGenPuzzleFactory::getSharedFactory()->createFormatSave());
    board_->update(saveType_.get());
    const bool cleared = board_->getIsCleared();
    if (cleared) {
        saveType_->setTotal(0);
    }
    // Cleared when the document is built, not when it is written; a later change sets it again.
    isNeedSave_ = false;
    // Emptied first, because append_child would otherwise add a second root beside the one from
    // the previous call.
    puzzleSave_.reset();
    pugi::xml_node root = puzzleSave_.append_child("ssavn:save");
    root.append_attribute("xmlns:ssavn") = kSaveNamespace;
    saveType_->toXML(root);
    // A cleared board is saved with a data element that holds just an empty element, in place of
    // the cell data written by toXML.
    if (cleared) {
        root.remove_child("data");
        root.append_child("data").append_child("empty");
    }
    return puzzleSave_;
}

void VTGenPuzzle::onPuzzleClosed(RefObject*) {
    // A puzzle that did not load has no progress to keep: the save on disk stays as it was.
    if (!isLoaded_) {
        return;
    }
    // Earlier failed writes get their retry before the current progress is written.
    ProgressFiles::retryPendingWrites();
    pugi::xml_document document;
    // write receives a separate copy, not puzzleSave_, which the next getSavedPuzzle would reset.
    document.append_copy(getSavedPuzzle().document_element());
    // Closing a loaded puzzle writes it whatever isNeedSave_ says.
    ProgressFiles::write(savePath_->getString(), document);
}
