// The board's undo and redo list: entries oldest first and a position that separates the moves
// done from the moves undone. It is read from the puzzle's "queue.xml" when the board is built
// and written back at the closing notifications when it changed.
#pragma once

#include <optional>
#include <string>

#include <pugixml.hpp>

#include "engine/base/ObjectArray.h"
#include "engine/base/RefPtr.h"
#include "generic/model/VTGenModelHistoryNode.h"

class VTGenModelHistory : public engine::RefObject {
public:
    static constexpr const char* kFileName = "queue.xml";

    static VTGenModelHistory* create();
    ~VTGenModelHistory() override;

    // Registers the closing observers and loads the file of the main puzzle.
    bool init();

    virtual int getPosition() const { return position_; }
    virtual VTGenModelHistoryNode* decodeHistoryNode(const pugi::xml_node& element,
                                                     engine::StringObject** error);
    virtual void encodeHistoryNode(const VTGenModelHistoryNode* entry,
                                   pugi::xml_node& element) const;

    void add(VTGenModelHistoryNode* entry);
    // Drops the redo entries.
    void trim();
    bool hasUndo() const;
    bool hasRedo() const;
    // The entry just undone (or redone); null when there is none.
    VTGenModelHistoryNode* undo();
    VTGenModelHistoryNode* redo();
    void reset();
    VTGenModelHistoryNode* peek() const { return peekAfter(-1); }
    VTGenModelHistoryNode* peekAfter(int offset) const;
    int getLength() const;
    bool getIsDirty() const { return isDirty_; }

    void save();
    void onClosing(engine::RefObject* notification);

    // The saved progress the history belongs to is not on the board: the list is emptied, so that
    // undo and redo offer none of its moves, and the file goes the way the save file went: set
    // aside as unreadable, removed as another puzzle's, or held, never written over, while the
    // save file is.
    void followSetAsideSave();
    void followDroppedSave();
    void followHeldSave(const std::string& reason);

    static void clearHistoryForPuzzle(const std::string& puzzleId);

private:
    void load();
    void forget();
    // "" when the main puzzle has no data folder.
    std::optional<std::string> filePath() const;

    int position_ = -1;
    engine::RefPtr<engine::ObjectArray> nodes_;
    bool isDirty_ = false;
};
