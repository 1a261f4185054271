// Records the notifications of the given names as they are posted: "name" or, for a board
// notification about a cell, "name:cellIndex".
#pragma once

#include <string>
#include <vector>

namespace testing_support {

class NotificationJournal {
public:
    explicit NotificationJournal(std::vector<std::string> names);
    ~NotificationJournal();
    NotificationJournal(const NotificationJournal&) = delete;
    NotificationJournal& operator=(const NotificationJournal&) = delete;

    const std::vector<std::string>& entries() const { return entries_; }
    void clear() { entries_.clear(); }
    size_t count(const std::string& entry) const;

private:
    std::vector<std::string> entries_;
};

// Every notification the board model posts.
std::vector<std::string> boardNotificationNames();

}  // namespace testing_support
