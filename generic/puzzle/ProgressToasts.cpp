/*
 * Registers two handlers with the notification center, one per save notification, and each of them
 * looks up its translation only when the notification arrives.
 */
#include "generic/puzzle/ProgressToasts.h"

#include "engine/core/NotificationCenter.h"
#include "generic/model/Notifications.h"
#include "generic/puzzle/VTAppUtils.h"

namespace {

// There is no object to register, so the address of a static stands in as an observer identity
// that is the same on every call.
const void* observerTarget() {
    static const char target = 0;
    return &target;
}

void toast(const char* key, const char* english) {
    VTAppUtils::toastMessage(VTAppUtils::getTranslation(key).value_or(english));
}

}  // namespace

void ProgressToasts::install() {
    engine::NotificationCenter& center = engine::NotificationCenter::shared();
    center.addObserver(observerTarget(), NOTIFY_PROGRESS_NOT_SAVED,
                       [](engine::RefObject*) { toast(kNotSavedKey, kNotSavedText); });
    center.addObserver(observerTarget(), NOTIFY_PROGRESS_SAVED_AGAIN,
                       [](engine::RefObject*) { toast(kSavedAgainKey, kSavedAgainText); });
}
