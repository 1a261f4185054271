/*
 * Keeps undo and redo in one array split by position_: entries below it can be undone, those from
 * it on can be redone. init subscribes to the closing notifications and loads the file; moves then
 * set isDirty_, and onClosing saves only while it is set. The file path comes from the loaded
 * puzzle each time it is needed, so without a puzzle or its data folder nothing is read or
 * written. The follow functions deal with the file and then empty the list through forget.
 */
#include "generic/model/VTGenModelHistory.h"

#include <cstdio>

#include "engine/base/FormatString.h"
#include "engine/core/FileStore.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "generic/model/LoadedPuzzleContext.h"
#include "generic/model/Notifications.h"
#include "generic/model/ProgressFiles.h"
#include "generic/model/VTGenModelCellHistoryNode.h"

using engine::FileStore;
using engine::NotificationCenter;
using engine::ObjectArray;
using engine::StringObject;

namespace {

constexpr const char* kRootElement = "history";
constexpr const char* kPositionAttribute = "position";
constexpr const char* kNodeElement = "node";
constexpr const char* kClassAttribute = "class";
// These class names are stored in the file and choose the type to build on loading, so changing
// one would make older entries be skipped.
constexpr const char* kCellClass = "CellHistoryNode";
constexpr const char* kPlainClass = "HistoryNode";

}  // namespace

VTGenModelHistory* VTGenModelHistory::create() {
    return engine::createObject<VTGenModelHistory>();
}

VTGenModelHistory::~VTGenModelHistory() {
    // The center was given this object as a target, so it must drop it before the object is gone.
    NotificationCenter::shared().removeAllObservers(this);
}

bool VTGenModelHistory::init() {
    auto& center = NotificationCenter::shared();
    center.addObserver(this, &VTGenModelHistory::onClosing, NOTIFY_SYSTEM_APP_CLOSING);
    center.addObserver(this, &VTGenModelHistory::onClosing, NOTIFY_SYSTEM_PUZZLE_CLOSING);
    load();
    // load leaves nodes_ null when there is no path, no file or no readable XML. forget then
    // supplies the empty list and moves position_ from -1 to 0, which add needs for its insert.
    if (!nodes_) {
        forget();
    }
    isDirty_ = false;
    return true;
}

std::optional<std::string> VTGenModelHistory::filePath() const {
    const LoadedPuzzleContext& puzzle = LoadedPuzzleContext::get();
    const auto puzzleId = puzzle.getPuzzleId();
    if (!puzzleId) {
        return std::nullopt;
    }
    const auto folder = puzzle.getDataDir(*puzzleId);
    if (!folder) {
        return std::nullopt;
    }
    return engine::formatString("%s/%s", folder->c_str(), kFileName);
}

void VTGenModelHistory::load() {
    const auto path = filePath();
    // Something that is there but not a readable file (a folder, say) does not parse either.
    if (!path || !FileStore::getInstance().isPathExist(*path)) {
        return;
    }
    const std::string text = FileStore::getInstance().getStringFromFile(*path).value_or("");
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        engine::log(engine::LogPriority::Warn, LoadedPuzzleContext::get().getLogTag(),
                    "VTGenModelHistory::init -> data file %s load error. %s", path->c_str(),
                    parsed.description());
        ProgressFiles::setAside(*path);
        return;
    }
    ObjectArray* nodes = ObjectArray::create();
    pugi::xml_node root = document.first_child();
    for (pugi::xml_node element : root.children(kNodeElement)) {
        // The error text is not used here: an entry is skipped only when decoding returns null,
        // which happens for an unknown class.
        StringObject* error = nullptr;
        if (VTGenModelHistoryNode* entry = decodeHistoryNode(element, &error)) {
            nodes->addObject(entry);
        }
    }
    const int position = root.attribute(kPositionAttribute).as_int();
    const int count = static_cast<int>(nodes->count());
    // Keeps position_ between 0 and the count. With five entries, a stored 2 stays 2, while 5, 9
    // or -1 gives 5, so that every entry can be undone and none redone.
    position_ = position >= 0 && position < count ? position : count;
    nodes_.reset(nodes);
}

VTGenModelHistoryNode* VTGenModelHistory::decodeHistoryNode(const pugi::xml_node& element,
                                                            StringObject** error) {
    const std::string kind = element.attribute(kClassAttribute).as_string();
    VTGenModelHistoryNode* entry = nullptr;
    if (kind == kCellClass) {
        entry = VTGenModelCellHistoryNode::create("");
    } else if (kind == kPlainClass) {
        entry = VTGenModelHistoryNode::create("");
    } else {
        return nullptr;
    }
    // An entry with missing attributes is kept with its defaults.
    entry->initWithCoder(element, error);
    return entry;
}

void VTGenModelHistory::encodeHistoryNode(const VTGenModelHistoryNode* entry,
                                          pugi::xml_node& element) const {
    entry->encodeWithCoder(element);
    // Whatever is not a cell entry is written as a plain one, so a new entry type needs its own
    // class name here and in decodeHistoryNode.
    const bool isCell = engine::as<const VTGenModelCellHistoryNode>(entry) != nullptr;
    element.append_attribute(kClassAttribute) = isCell ? kCellClass : kPlainClass;
}

void VTGenModelHistory::add(VTGenModelHistoryNode* entry) {
    // The new entry goes in front of the undone ones, and trim then cuts those off. With A, B, C
    // and position 1, adding D gives A, D, B, C and position 2, and trimming leaves A, D.
    nodes_->insertObject(entry, static_cast<size_t>(position_));
    ++position_;
    trim();
    // Set here as well because trim marks a change only when it removes something.
    isDirty_ = true;
}

void VTGenModelHistory::trim() {
    bool removed = false;
    while (static_cast<int>(nodes_->count()) > position_) {
        nodes_->removeLastObject();
        removed = true;
    }
    // An earlier unsaved change must stay marked even when there was nothing to drop.
    isDirty_ = isDirty_ || removed;
}

bool VTGenModelHistory::hasUndo() const {
    return nodes_ && position_ > 0;
}

bool VTGenModelHistory::hasRedo() const {
    return nodes_ && position_ < static_cast<int>(nodes_->count());
}

VTGenModelHistoryNode* VTGenModelHistory::undo() {
    if (!hasUndo()) {
        return nullptr;
    }
    isDirty_ = true;
    // The last done entry lies just below the position, so the step comes before the read. From
    // position 3 this returns entry 2 and leaves position 2, where redo finds the same entry.
    --position_;
    return engine::as<VTGenModelHistoryNode>(nodes_->objectAtIndex(static_cast<size_t>(position_)));
}

VTGenModelHistoryNode* VTGenModelHistory::redo() {
    if (!hasRedo()) {
        return nullptr;
    }
    isDirty_ = true;
    auto* entry =
        engine::as<VTGenModelHistoryNode>(nodes_->objectAtIndex(static_cast<size_t>(position_)));
    // The step comes after the read, the mirror of undo.
    ++position_;
    return entry;
}

void VTGenModelHistory::reset() {
    // At position 0 every entry counts as undone, so trim empties the list. Unlike forget, this
    // marks the history dirty if there were entries, and the emptied list gets saved.
    position_ = 0;
    trim();
}

VTGenModelHistoryNode* VTGenModelHistory::peekAfter(int offset) const {
    // Offset -1 is the entry undo would return and 0 the one redo would return: at position 2 they
    // are entries 1 and 2. The index stays signed until the range check, so a negative one is
    // caught before the cast.
    const long index = static_cast<long>(position_) + offset;
    if (!nodes_ || index < 0 || index >= static_cast<long>(nodes_->count())) {
        return nullptr;
    }
    return engine::as<VTGenModelHistoryNode>(nodes_->objectAtIndex(static_cast<size_t>(index)));
}

int VTGenModelHistory::getLength() const {
    return nodes_ ? static_cast<int>(nodes_->count()) : 0;
}

void VTGenModelHistory::save() {
    const auto path = filePath();
    if (!path) {
        return;
    }
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(kRootElement);
    // Undone entries are saved too, and the position tells them apart, so redo still works after a
    // reload.
    root.append_attribute(kPositionAttribute) = position_;
    for (engine::RefObject* object : *nodes_) {
        pugi::xml_node element = root.append_child(kNodeElement);
        encodeHistoryNode(engine::as<VTGenModelHistoryNode>(object), element);
    }
    // A failed write stays dirty so that the next closing tries again instead of losing the moves.
    if (ProgressFiles::write(*path, document)) {
        isDirty_ = false;
    }
}

void VTGenModelHistory::onClosing(engine::RefObject*) {
    // Both closing notifications lead here; after a successful save the second one finds nothing
    // to do.
    if (isDirty_) {
        save();
    }
}

void VTGenModelHistory::forget() {
    nodes_.reset(ObjectArray::create());
    position_ = 0;
    // Clearing the mark keeps the next closing from writing the empty list to the file, until a
    // new move is added.
    isDirty_ = false;
}

void VTGenModelHistory::followSetAsideSave() {
    const auto path = filePath();
    if (path && FileStore::getInstance().isFileExist(*path)) {
        ProgressFiles::setAside(*path);
    }
    forget();
}

void VTGenModelHistory::followDroppedSave() {
    const auto path = filePath();
    if (path && FileStore::getInstance().isFileExist(*path)) {
        // removeFile returns a reason only on failure. That is logged, and the list is emptied all
        // the same.
        if (auto reason = FileStore::getInstance().removeFile(*path)) {
            engine::log(engine::LogPriority::Warn, LoadedPuzzleContext::get().getLogTag(),
                        "VTGenModelHistory: %s of the removed saved data cannot be removed: %s",
                        path->c_str(), reason->c_str());
        }
    }
    forget();
}

void VTGenModelHistory::followHeldSave(const std::string& reason) {
    if (const auto path = filePath()) {
        // Unlike the two functions above, this does not ask whether the file exists: the path is
        // held either way.
        ProgressFiles::hold(*path, reason);
    }
    forget();
}

void VTGenModelHistory::clearHistoryForPuzzle(const std::string& puzzleId) {
    // The identifier becomes part of a file name: it must name no other folder.
    if (!LoadedPuzzleContext::get().isSafePuzzleId(puzzleId)) {
        return;
    }
    // For the identifier "p1" this names "p1.history" in the writable folder, not the queue.xml
    // that filePath gives. The function is static and leaves the entries of a live history as they
    // are.
    const std::string path = FileStore::getInstance().getWritablePath() + puzzleId + ".history";
    if (FileStore::getInstance().isFileExist(path)) {
        std::remove(path.c_str());
    }
}
