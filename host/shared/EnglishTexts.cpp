/*
 * Looks a key up in a fixed table that is built at the first request.
 */
#include "host/shared/EnglishTexts.h"

#include <map>

#include "generic/puzzle/ProgressToasts.h"

namespace {

// std::less<> lets find take a string_view without building a string for it.
const std::map<std::string, std::string, std::less<>>& texts() {
    static const std::map<std::string, std::string, std::less<>> english = {
        {"AllCongratulationsTimerMessage", "Solved in %d:%02d:%02d"},
        {"AllCongratulationsButtonPrev", "Previous"},
        {"AllCongratulationsButtonNext", "Next"},
        {ProgressToasts::kNotSavedKey, ProgressToasts::kNotSavedText},
        {ProgressToasts::kSavedAgainKey, ProgressToasts::kSavedAgainText},
    };
    return english;
}

}  // namespace

std::string EnglishTexts::textOf(std::string_view key) {
    auto found = texts().find(key);
    // "AllCongratulationsButtonNext" gives "Next"; a key outside the table comes back unchanged.
    return found == texts().end() ? std::string(key) : found->second;
}
