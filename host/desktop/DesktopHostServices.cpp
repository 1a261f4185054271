/*
 * Answers the puzzle code's requests to its host on a desktop. Callbacks become HostEvent values
 * that go through report to a single listener; queries are answered from the stored options, the
 * English texts or the environment; picture requests go through withPainter to
 * DesktopBitmapPainter. The options are the shared state: setWindowSize changes what later
 * orientation and size queries answer, and the density scales both the device size and the
 * drawables.
 */
#include "host/desktop/DesktopHostServices.h"

#include "engine/core/Locale.h"
#include "host/desktop/DesktopBitmapPainter.h"
#include "host/shared/EnglishTexts.h"

// An empty listener is accepted: report tests for one before each call.
DesktopHostServices::DesktopHostServices(DesktopHostOptions options, EventListener listener)
    : options_(options), listener_(std::move(listener)) {}

// releaseCaches is called on the painter class, not on an instance, so it does not single out the
// pictures this host asked for.
DesktopHostServices::~DesktopHostServices() {
    DesktopBitmapPainter::releaseCaches();
}

// Only the stored size changes and no event is reported. Orientation and device size are worked
// out from it at each query, so nothing else needs refreshing.
void DesktopHostServices::setWindowSize(int width, int height) {
    options_.width = width;
    options_.height = height;
}

// The listener runs inside this call, before the caller gets its answer. The result is true even
// without a listener: it says that the host has the method, not that someone handled the event.
bool DesktopHostServices::report(HostEvent event) {
    if (listener_) {
        listener_(event);
    }
    return true;
}

// The code is passed on unchanged and the text stays empty.
bool DesktopHostServices::onNativePuzzleChanged(int changeCode) {
    return report({"puzzleChanged", changeCode, std::nullopt});
}

// Each {} makes an empty optional, the same as std::nullopt, so a listener has to go by the name
// and not read code or text. The exit, prev and next events are built the same way.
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

// The default 720 by 1280 gives 0; after setWindowSize(1280, 720) the answer is 1. A square window
// counts as upright, since the comparison is strict.
std::optional<int> DesktopHostServices::getNativeDeviceOrientation() {
    // 0 upright, 1 turned left: a window wider than tall is a turned device.
    return options_.width > options_.height ? 1 : 0;
}

std::string DesktopHostServices::englishText(std::string_view key) {
    return EnglishTexts::textOf(key);
}

// The optional holds a string whatever the key, so a caller cannot learn from it that a text is
// missing. getLocalizedString gives the same answer for the same key.
std::optional<std::string> DesktopHostServices::getNativeLocalizedString(std::string_view key) {
    return englishText(key);
}

std::optional<std::string> DesktopHostServices::getFamilyName() {
    return std::string(kFamilyName);
}

std::optional<bool> DesktopHostServices::isDeviceTablet() {
    return options_.tablet;
}

// The event owns a copy of the text, so a listener may keep the event after the caller's view has
// ended.
bool DesktopHostServices::toastMessage(std::string_view text) {
    return report({"toast", std::nullopt, std::string(text)});
}

std::optional<std::string> DesktopHostServices::getLocalizedString(std::string_view key) {
    return englishText(key);
}

std::optional<float> DesktopHostServices::getDeviceDensity() {
    return options_.density;
}

// The window is kept in points, so 720 by 1280 at density 2.0 gives 1440 by 2560. The casts cut
// off fractions: 333 points at 1.5 make 499.5, reported as 499.
std::optional<HostDeviceSize> DesktopHostServices::getDeviceSize() {
    // In pixels, as a device reports it.
    return HostDeviceSize{static_cast<int>(options_.width * options_.density),
                          static_cast<int>(options_.height * options_.density)};
}

// The drawing runs before this returns, which is why the callers' lambdas can capture their
// parameters by reference. True means that the drawing was run; draw returns nothing, so its
// outcome is not reported here.
bool DesktopHostServices::withPainter(const std::function<void()>& draw) {
    if (!DesktopBitmapPainter::isAvailable()) {
        return false;
    }
    draw();
    return true;
}

// The text lookups take no language, so this answer does not change the strings they return.
std::optional<std::string> DesktopHostServices::getCurrentLanguage() {
    return engine::Locale::getEnvironmentLanguage();
}

bool DesktopHostServices::createBitmapForText(std::string_view text, std::string_view fontName,
                                              int a, int alignment, int b, int c,
                                              const engine::Color4F& colour1,
                                              const engine::Color4F& colour2) {
    return withPainter(
        [&] { DesktopBitmapPainter::text(text, fontName, a, alignment, b, c, colour1, colour2); });
}

// The painter takes these numbers in another order than this method: c goes first, then a fixed 0
// as the alignment, then a and b. With a = 40, b = 50 and c = 32 the painter gets 32, 0, 40, 50.
// They are all ints, so a mix-up would still compile.
bool DesktopHostServices::createBitmapCharCenteredInRectFillStroke(
    std::string_view text, std::string_view fontName, int a, int b,
    const engine::Color4F& fillColour, const engine::Color4F& strokeColour, int c) {
    return withPainter(
        [&] { DesktopBitmapPainter::text(text, fontName, c, 0, a, b, fillColour, strokeColour); });
}

bool DesktopHostServices::createRoundedRectBitmapFillStroke(
    float cornerRadiusX, float cornerRadiusY, int width, int height,
    const engine::Color4F& fillColour, const engine::Color4F& strokeColour, float strokeWidth) {
    return withPainter([&] {
        DesktopBitmapPainter::roundedRect(cornerRadiusX, cornerRadiusY, width, height, fillColour,
                                          strokeColour, strokeWidth, false);
    });
}

// Differs from createRoundedRectBitmapFillStroke only in the last argument to the painter, true
// instead of false.
bool DesktopHostServices::createRoundedRectBitmapFillStrokeAlt(
    float cornerRadiusX, float cornerRadiusY, int width, int height,
    const engine::Color4F& fillColour, const engine::Color4F& strokeColour, float strokeWidth) {
    return withPainter([&] {
        DesktopBitmapPainter::roundedRect(cornerRadiusX, cornerRadiusY, width, height, fillColour,
                                          strokeColour, strokeWidth, true);
    });
}

bool DesktopHostServices::createCircleBitmapFillStroke(float radius, int width, int height,
                                                       const engine::Color4F& fillColour,
                                                       const engine::Color4F& strokeColour,
                                                       float strokeWidth) {
    return withPainter([&] {
        DesktopBitmapPainter::circle(radius, width, height, fillColour, strokeColour, strokeWidth);
    });
}

bool DesktopHostServices::createCircleBitmapGradient(float radius, int width, int height,
                                                     const engine::Color4F& colour1,
                                                     const engine::Color4F& colour2,
                                                     float strokeWidth) {
    return withPainter([&] {
        DesktopBitmapPainter::circleGradient(radius, width, height, colour1, colour2, strokeWidth);
    });
}

bool DesktopHostServices::createXBitmapStroke(float a, int width, int height,
                                              const engine::Color4F& colour, float strokeWidth) {
    return withPainter([&] { DesktopBitmapPainter::cross(a, width, height, colour, strokeWidth); });
}

bool DesktopHostServices::createStarBitmapFillStroke(int width, int height,
                                                     const engine::Color4F& colour) {
    return withPainter([&] { DesktopBitmapPainter::star(width, height, colour); });
}

bool DesktopHostServices::createLineBitmapStroke(int width, int height, float startX, float startY,
                                                 float endX, float endY, float strokeWidth,
                                                 const engine::Color4F& colour) {
    return withPainter([&] {
        DesktopBitmapPainter::line(width, height, startX, startY, endX, endY, strokeWidth, colour,
                                   false);
    });
}

// Same arguments as createLineBitmapStroke; only the painter's closing flag is true here.
bool DesktopHostServices::createLineBitmapStrokeAlt(int width, int height, float startX,
                                                    float startY, float endX, float endY,
                                                    float strokeWidth,
                                                    const engine::Color4F& colour) {
    return withPainter([&] {
        DesktopBitmapPainter::line(width, height, startX, startY, endX, endY, strokeWidth, colour,
                                   true);
    });
}

// The unnamed flag is ignored. The result depends only on the painter being available, so an
// unknown name still answers true. The density is read at each request.
bool DesktopHostServices::createDrawableBitmap(std::string_view resourceName, bool) {
    // A name without a drawable gets no reply: the picture then fails, as on a device.
    return withPainter([&] { DesktopBitmapPainter::drawable(resourceName, options_.density); });
}
