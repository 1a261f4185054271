#include "host/desktop/DesktopHostServices.h"

#include <map>

namespace {

const std::map<std::string, std::string, std::less<>>& englishTexts() {
    static const std::map<std::string, std::string, std::less<>> texts = {
        {"AllCongratulationsTimerMessage", "Solved in %d:%02d:%02d"},
        {"AllCongratulationsButtonPrev", "Previous"},
        {"AllCongratulationsButtonNext", "Next"},
    };
    return texts;
}

}  // namespace

DesktopHostServices::DesktopHostServices(DesktopHostOptions options, EventListener listener)
    : options_(options), listener_(std::move(listener)) {}

void DesktopHostServices::setWindowSize(int width, int height) {
    options_.width = width;
    options_.height = height;
}

bool DesktopHostServices::report(HostEvent event) {
    if (listener_) {
        listener_(event);
    }
    return true;
}

bool DesktopHostServices::onNativePuzzleChanged(int changeCode) {
    return report({"puzzleChanged", changeCode, std::nullopt});
}

bool DesktopHostServices::onNativeAlertCursorTip() {
    return report({"cursorTip", {}, {}});
}

bool DesktopHostServices::onNativeExitPuzzle() {
    return report({"exit", {}, {}});
}

bool DesktopHostServices::onNativePlayPrevPuzzle() {
    return report({"prev", {}, {}});
}

bool DesktopHostServices::onNativePlayNextPuzzle() {
    return report({"next", {}, {}});
}

std::optional<int> DesktopHostServices::getNativeDeviceOrientation() {
    // 0 upright, 1 turned left: a window wider than tall is a turned device.
    return options_.width > options_.height ? 1 : 0;
}

std::string DesktopHostServices::englishText(std::string_view key) {
    auto found = englishTexts().find(key);
    return found == englishTexts().end() ? std::string(key) : found->second;
}

std::optional<std::string> DesktopHostServices::getNativeLocalizedString(std::string_view key) {
    return englishText(key);
}

std::optional<std::string> DesktopHostServices::getFamilyName() {
    return std::string(kFamilyName);
}

std::optional<bool> DesktopHostServices::isDeviceTablet() {
    return options_.tablet;
}

bool DesktopHostServices::toastMessage(std::string_view text) {
    return report({"toast", std::nullopt, std::string(text)});
}

std::optional<std::string> DesktopHostServices::getLocalizedString(std::string_view key) {
    return englishText(key);
}

std::optional<float> DesktopHostServices::getDeviceDensity() {
    return options_.density;
}

std::optional<HostDeviceSize> DesktopHostServices::getDeviceSize() {
    // In pixels, as a device reports it.
    return HostDeviceSize{static_cast<int>(options_.width * options_.density),
                          static_cast<int>(options_.height * options_.density)};
}
