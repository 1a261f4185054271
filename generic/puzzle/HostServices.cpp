#include "generic/puzzle/HostServices.h"

#include "engine/base/NeverDestroyed.h"
#include "engine/core/Log.h"

using engine::Color4F;

namespace {

// Stands in while no host is installed: it has no methods at all.
class AbsentHost final : public HostServices {};

std::unique_ptr<HostServices>& installedHost() {
    static engine::NeverDestroyed<std::unique_ptr<HostServices>> host;
    return *host;
}

}  // namespace

// A pure virtual destructor still needs a body, because the destructors of derived classes call
// it. Being pure, it keeps this class abstract although the other virtuals have defaults.
HostServices::~HostServices() = default;

bool HostServices::onNativePuzzleChanged(int) {
    return false;
}

bool HostServices::onNativeAlertCursorTip() {
    return false;
}

bool HostServices::onNativeExitPuzzle() {
    return false;
}

bool HostServices::onNativePlayPrevPuzzle() {
    return false;
}

bool HostServices::onNativePlayNextPuzzle() {
    return false;
}

std::optional<int> HostServices::getNativeDeviceOrientation() {
    return std::nullopt;
}

// An empty optional means there is no such method, which differs from a host that answers with an
// empty string.
std::optional<std::string> HostServices::getNativeLocalizedString(std::string_view) {
    return std::nullopt;
}

std::optional<std::string> HostServices::getFamilyName() {
    return std::nullopt;
}

std::optional<bool> HostServices::isDeviceTablet() {
    return std::nullopt;
}

bool HostServices::toastMessage(std::string_view) {
    return false;
}

std::optional<std::string> HostServices::getLocalizedString(std::string_view) {
    return std::nullopt;
}

std::optional<float> HostServices::getDeviceDensity() {
    return std::nullopt;
}

std::optional<HostDeviceSize> HostServices::getDeviceSize() {
    return std::nullopt;
}

std::optional<std::string> HostServices::getCurrentLanguage() {
    return std::nullopt;
}

// Leaves the output argument untouched. False means the method is missing, while true with empty
// bytes means the asset is.
bool HostServices::getAssetBytes(std::string_view, std::optional<std::string>&) {
    return false;
}

// False from this and the other bitmap defaults is what makes BitmapDC's request log the method.
bool HostServices::createBitmapForText(std::string_view, std::string_view, int, int, int, int,
                                       const Color4F&, const Color4F&) {
    return false;
}

bool HostServices::createBitmapCharCenteredInRectFillStroke(std::string_view, std::string_view, int,
                                                            int, const Color4F&, const Color4F&,
                                                            int) {
    return false;
}

bool HostServices::createRoundedRectBitmapFillStroke(float, float, int, int, const Color4F&,
                                                     const Color4F&, float) {
    return false;
}

bool HostServices::createRoundedRectBitmapFillStrokeAlt(float, float, int, int, const Color4F&,
                                                        const Color4F&, float) {
    return false;
}

bool HostServices::createCircleBitmapFillStroke(float, int, int, const Color4F&, const Color4F&,
                                                float) {
    return false;
}

bool HostServices::createCircleBitmapGradient(float, int, int, const Color4F&, const Color4F&,
                                              float) {
    return false;
}

bool HostServices::createXBitmapStroke(float, int, int, const Color4F&, float) {
    return false;
}

bool HostServices::createStarBitmapFillStroke(int, int, const Color4F&) {
    return false;
}

bool HostServices::createLineBitmapStroke(int, int, float, float, float, float, float,
                                          const Color4F&) {
    return false;
}

bool HostServices::createLineBitmapStrokeAlt(int, int, float, float, float, float, float,
                                             const Color4F&) {
    return false;
}

bool HostServices::createDrawableBitmap(std::string_view, bool) {
    return false;
}

std::unique_ptr<HostServices> HostServices::install(std::unique_ptr<HostServices> host) {
    // The old host is moved out first, since assigning over it would destroy it instead of
    // returning it. The caller now owns it, and ignoring the result destroys it.
    std::unique_ptr<HostServices> previous = std::move(installedHost());
    installedHost() = std::move(host);
    return previous;
}

// The reference is valid only while that host exists, so fetch it anew for each call rather than
// keeping it across an install.
HostServices& HostServices::get() {
    static engine::NeverDestroyed<AbsentHost> absent;
    HostServices* host = installedHost().get();
    return host ? *host : *absent;
}

void HostServices::logMissingMethod(const HostMethod& method, const char* tag) {
    engine::log(engine::LogPriority::Error, tag, "%s/%s() not found", method.classPath,
                method.name);
}
