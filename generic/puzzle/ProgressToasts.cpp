#include "generic/puzzle/ProgressToasts.h"

#include <string>

#include "engine/core/NotificationCenter.h"
#include "generic/model/Notifications.h"
#include "generic/puzzle/VTAppUtils.h"

namespace {

const void* observerTarget() {
    static const char target = 0;
    return &target;
}

// A host without a translation answers with the key itself, or with nothing.
void toast(const char* key, const char* english) {
    engine::StringObject* localized = VTAppUtils::getLocalizedString(key);
    const bool translated =
        localized && !localized->getString().empty() && localized->getString() != key;
    VTAppUtils::toastMessage(translated ? localized->getString() : std::string(english));
}

}  // namespace

void ProgressToasts::install() {
    engine::NotificationCenter& center = engine::NotificationCenter::shared();
    center.addObserver(observerTarget(), NOTIFY_PROGRESS_NOT_SAVED,
                       [](engine::RefObject*) { toast(kNotSavedKey, kNotSavedText); });
    center.addObserver(observerTarget(), NOTIFY_PROGRESS_SAVED_AGAIN,
                       [](engine::RefObject*) { toast(kSavedAgainKey, kSavedAgainText); });
}
