/*
 * Turns posted notifications into a list of strings, in the order they arrive, which a test can
 * compare or count. One observer is added per name and stays until the journal is destroyed.
 */
#include "tests/support/model/NotificationJournal.h"

#include <algorithm>

#include "engine/core/NotificationCenter.h"
#include "generic/model/Notifications.h"
#include "generic/model/VTGenModelUpdateNotification.h"

namespace testing_support {

NotificationJournal::NotificationJournal(std::vector<std::string> names) {
    for (const std::string& name : names) {
        engine::NotificationCenter::shared().addObserver(
            this, name, [this, name](engine::RefObject* object) {
                auto* update = engine::as<VTGenModelUpdateNotification>(object);
                // An index of -1 stands for no particular cell, so only the bare name is kept. For
                // cell 7 the entry is the name followed by ":7".
                if (update && update->getCellIndex() != -1) {
                    entries_.push_back(name + ":" + std::to_string(update->getCellIndex()));
                } else {
                    entries_.push_back(name);
                }
            });
    }
}

NotificationJournal::~NotificationJournal() {
    // The observers hold a pointer to this journal, so they must be gone before its entries are.
    engine::NotificationCenter::shared().removeAllObservers(this);
}

size_t NotificationJournal::count(const std::string& entry) const {
    return static_cast<size_t>(std::count(entries_.begin(), entries_.end(), entry));
}

std::vector<std::string> boardNotificationNames() {
    return {NOTIFY_CELL_CHANGED, NOTIFY_SELECTED_CHANGED, NOTIFY_CLEARED,    NOTIFY_SOLVED,
            NOTIFY_GROUP_START,  NOTIFY_GROUP_END,        NOTIFY_UNDO_START, NOTIFY_UNDO_END,
            NOTIFY_REDO_START,   NOTIFY_REDO_END};
}

}  // namespace testing_support
