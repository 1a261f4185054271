/*
 * Asks the host for the orientation and turns it by one step when its parity contradicts the
 * window's shape.
 */
#include "generic/app/DeviceOrientation.h"

#include "engine/stage/Stage.h"
#include "generic/puzzle/HostServices.h"
#include "generic/puzzle/VTAppUtils.h"

namespace {

constexpr int kUnknownOrientation = -1;
constexpr int kOrientationCount = 4;

}  // namespace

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
    // A 480 x 320 window with 0 reported gives 1; 320 x 480 with 3 wraps to 0. A square window or
    // -1 passes through.
    if ((window.width > window.height && even) || (window.height > window.width && odd)) {
        return (value + 1) % kOrientationCount;
    }
    return value;
}
