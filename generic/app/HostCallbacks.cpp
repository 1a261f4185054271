/*
 * Passes requests from the native side on to HostServices and copes with a host that lacks the
 * method. The plain calls share callHost, which logs the method's description when the call
 * returns false. The two queries receive an optional value instead: when it is empty they log in
 * the same way and fall back to a substitute.
 */
#include "generic/app/HostCallbacks.h"

#include "engine/stage/Stage.h"
#include "generic/app/HostServices.h"
#include "generic/app/VTAppUtils.h"

namespace {

constexpr int kUnknownOrientation = -1;
constexpr int kOrientationCount = 4;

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
    if (!text) {
        HostServices::logMissingMethod(host_interface::kGetNativeLocalizedString,
                                       VTAppUtils::getLogTag());
        // The key itself stands in for the missing translation, so the caller still gets a string
        // to show.
        return engine::StringObject::create(key);
    }
    return engine::StringObject::create(*text);
}

int getDeviceOrientation() {
    auto reported = HostServices::get().getNativeDeviceOrientation();
    if (!reported) {
        HostServices::logMissingMethod(host_interface::kGetNativeDeviceOrientation,
                                       VTAppUtils::getLogTag());
    }
    const int value = reported.value_or(kUnknownOrientation);
    const engine::Size window = engine::Stage::getInstance().getWinSize();
    const bool even = value == 0 || value == 2;
    const bool odd = value == 1 || value == 3;
    // An even value with a wide window, or an odd one with a tall window, moves one step on: 0
    // becomes 1, and 3 wraps round to 0. A square window leaves the value alone, and so does the
    // unknown -1, which is neither even nor odd here.
    if ((window.width > window.height && even) || (window.height > window.width && odd)) {
        return (value + 1) % kOrientationCount;
    }
    return value;
}
