#include "host/desktop/DesktopHostServices.h"

#include "host/desktop/DesktopBitmapPainter.h"
#include "host/shared/EnglishTexts.h"

DesktopHostServices::DesktopHostServices(DesktopHostOptions options, EventListener listener)
    : options_(options), listener_(std::move(listener)) {}

DesktopHostServices::~DesktopHostServices() {
    DesktopBitmapPainter::releaseCaches();
}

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
    return EnglishTexts::textOf(key);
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

bool DesktopHostServices::createBitmapForText(std::string_view text, std::string_view fontName,
                                              int a, int alignment, int b, int c,
                                              const engine::Color4F& colour1,
                                              const engine::Color4F& colour2) {
    DesktopBitmapPainter::text(text, fontName, a, alignment, b, c, colour1, colour2);
    return true;
}

bool DesktopHostServices::createBitmapCharCenteredInRectFillStroke(
    std::string_view text, std::string_view fontName, int a, int b,
    const engine::Color4F& fillColour, const engine::Color4F& strokeColour, int c) {
    DesktopBitmapPainter::text(text, fontName, c, 0, a, b, fillColour, strokeColour);
    return true;
}

bool DesktopHostServices::createRoundedRectBitmapFillStroke(
    float cornerRadiusX, float cornerRadiusY, int width, int height,
    const engine::Color4F& fillColour, const engine::Color4F& strokeColour, float strokeWidth) {
    DesktopBitmapPainter::roundedRect(cornerRadiusX, cornerRadiusY, width, height, fillColour,
                                      strokeColour, strokeWidth, false);
    return true;
}

bool DesktopHostServices::createRoundedRectBitmapFillStrokeAlt(
    float cornerRadiusX, float cornerRadiusY, int width, int height,
    const engine::Color4F& fillColour, const engine::Color4F& strokeColour, float strokeWidth) {
    DesktopBitmapPainter::roundedRect(cornerRadiusX, cornerRadiusY, width, height, fillColour,
                                      strokeColour, strokeWidth, true);
    return true;
}

bool DesktopHostServices::createCircleBitmapFillStroke(float radius, int width, int height,
                                                       const engine::Color4F& fillColour,
                                                       const engine::Color4F& strokeColour,
                                                       float strokeWidth) {
    DesktopBitmapPainter::circle(radius, width, height, fillColour, strokeColour, strokeWidth);
    return true;
}

bool DesktopHostServices::createCircleBitmapGradient(float radius, int width, int height,
                                                     const engine::Color4F& colour1,
                                                     const engine::Color4F& colour2,
                                                     float strokeWidth) {
    DesktopBitmapPainter::circleGradient(radius, width, height, colour1, colour2, strokeWidth);
    return true;
}

bool DesktopHostServices::createXBitmapStroke(float a, int width, int height,
                                              const engine::Color4F& colour, float strokeWidth) {
    DesktopBitmapPainter::cross(a, width, height, colour, strokeWidth);
    return true;
}

bool DesktopHostServices::createStarBitmapFillStroke(int width, int height,
                                                     const engine::Color4F& colour) {
    DesktopBitmapPainter::star(width, height, colour);
    return true;
}

bool DesktopHostServices::createLineBitmapStroke(int width, int height, float startX, float startY,
                                                 float endX, float endY, float strokeWidth,
                                                 const engine::Color4F& colour) {
    DesktopBitmapPainter::line(width, height, startX, startY, endX, endY, strokeWidth, colour,
                               false);
    return true;
}

bool DesktopHostServices::createLineBitmapStrokeAlt(int width, int height, float startX,
                                                    float startY, float endX, float endY,
                                                    float strokeWidth,
                                                    const engine::Color4F& colour) {
    DesktopBitmapPainter::line(width, height, startX, startY, endX, endY, strokeWidth, colour,
                               true);
    return true;
}

bool DesktopHostServices::createDrawableBitmap(std::string_view resourceName, bool) {
    // A name without a drawable gets no reply: the picture then fails, as on a device.
    DesktopBitmapPainter::drawable(resourceName, options_.density);
    return true;
}
