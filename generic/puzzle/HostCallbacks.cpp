/*
 * Forwards calls to whichever host is installed at that moment and logs the method when the host
 * reports that it lacks it.
 */
#include "generic/puzzle/HostCallbacks.h"

#include "generic/puzzle/HostServices.h"
#include "generic/puzzle/VTAppUtils.h"

namespace {

// The call through the member pointer is still virtual, so the host's override runs. Both
// arguments must name the same method, or the log misleads.
void callHost(bool (HostServices::*method)(), const HostMethod& description) {
    if (!(HostServices::get().*method)()) {
        HostServices::logMissingMethod(description, VTAppUtils::getLogTag());
    }
}

}  // namespace

void exitPuzzle() {
    callHost(&HostServices::onNativeExitPuzzle, host_interface::kOnNativeExitPuzzle);
}

void playPrevPuzzle() {
    callHost(&HostServices::onNativePlayPrevPuzzle, host_interface::kOnNativePlayPrevPuzzle);
}

void playNextPuzzle() {
    callHost(&HostServices::onNativePlayNextPuzzle, host_interface::kOnNativePlayNextPuzzle);
}

void alertCursorTipJNI() {
    callHost(&HostServices::onNativeAlertCursorTip, host_interface::kOnNativeAlertCursorTip);
}

engine::StringObject* localizedString(std::string_view key) {
    auto text = HostServices::get().getNativeLocalizedString(key);
    // Only an empty optional leads to the key; an empty string from the host is returned as it is.
    if (!text) {
        HostServices::logMissingMethod(host_interface::kGetNativeLocalizedString,
                                       VTAppUtils::getLogTag());
        return engine::StringObject::create(key);
    }
    return engine::StringObject::create(*text);
}
