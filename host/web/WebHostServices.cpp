/*
 * Answers what the puzzle code asks of its host, with a browser page standing in for the device.
 * The device facts are worked out from the page size and pixel ratio last given to setPage, so
 * after a resize they are right only once setPage has been called again. Navigation and puzzle
 * events pass through report to the one listener. Picture requests become a kind and named JSON
 * arguments for WebPictures::paint, which hands over any pixels before the request returns.
 */
#include "host/web/WebHostServices.h"

#include <algorithm>
#include <cmath>

#include "host/shared/EnglishTexts.h"
#include "host/web/WebPictures.h"

using nlohmann::json;

extern "C" {
// library_page.js: the page shows the text for a moment.
void tessera_web_toast(const char* text);
}

namespace {

// Compared with the shorter side in CSS pixels, so neither turning the page nor its pixel ratio
// changes the answer.
constexpr float kTabletSide = 600;

}  // namespace

// The size is kept in CSS pixels and scaled only when getDeviceSize is asked. A ratio of zero or
// less, or one that is not a number, becomes 1, since it would otherwise make the device size
// empty or meaningless.
void WebHostServices::setPage(const engine::Size& size, float pixelRatio) {
    page_ = size;
    pixelRatio_ = pixelRatio > 0 ? pixelRatio : 1;
}

// An empty listener is skipped, because calling an empty std::function throws. The event counts as
// handled either way.
bool WebHostServices::report(const std::string& event, int code) {
    if (listener_) {
        listener_(event, code);
    }
    return true;
}

// The one event that passes a code of its own; the others leave it at the default 0.
bool WebHostServices::onNativePuzzleChanged(int changeCode) {
    return report("puzzleChanged", changeCode);
}

bool WebHostServices::onNativeAlertCursorTip() {
    return report("cursorTip");
}

bool WebHostServices::onNativeExitPuzzle() {
    return report("exit");
}

bool WebHostServices::onNativePlayPrevPuzzle() {
    return report("prev");
}

bool WebHostServices::onNativePlayNextPuzzle() {
    return report("next");
}

// A square page counts as upright, since only a width strictly greater than the height gives 1.
std::optional<int> WebHostServices::getNativeDeviceOrientation() {
    // 0 upright, 1 turned left: a page wider than tall is a turned device.
    return page_.width > page_.height ? 1 : 0;
}

// Reads the same table as getLocalizedString, so a key has the same text whichever way it is asked
// for.
std::optional<std::string> WebHostServices::getNativeLocalizedString(std::string_view key) {
    return EnglishTexts::textOf(key);
}

std::optional<std::string> WebHostServices::getFamilyName() {
    return std::string(kFamilyName);
}

std::optional<bool> WebHostServices::isDeviceTablet() {
    // The limit itself counts: 1024 by 600 is a tablet, 1280 by 599 is not.
    return std::min(page_.width, page_.height) >= kTabletSide;
}

bool WebHostServices::toastMessage(std::string_view text) {
    // A string_view need not end in a zero byte, which the page's function relies on, so the text
    // is copied first. The copy lives only until the call returns.
    tessera_web_toast(std::string(text).c_str());
    return true;
}

std::optional<std::string> WebHostServices::getLocalizedString(std::string_view key) {
    return EnglishTexts::textOf(key);
}

std::optional<float> WebHostServices::getDeviceDensity() {
    return pixelRatio_;
}

// Each side is scaled and then rounded to the nearest pixel, not cut off: 360 by 640 at a ratio of
// 3 gives 1080 by 1920, and a side that comes to 1079.9 gives 1080.
std::optional<HostDeviceSize> WebHostServices::getDeviceSize() {
    // In pixels, as a device reports it.
    return HostDeviceSize{static_cast<int>(std::lround(page_.width * pixelRatio_)),
                          static_cast<int>(std::lround(page_.height * pixelRatio_))};
}

bool WebHostServices::createBitmapForText(std::string_view text, std::string_view fontName, int a,
                                          int alignment, int b, int c,
                                          const engine::Color4F& colour1,
                                          const engine::Color4F& colour2) {
    // The braces make a JSON object because each inner pair begins with a string. The keys are
    // what the page's painter looks up, so a renamed key has to change on both sides.
    WebPictures::paint("text", {{"text", text},
                                {"font", fontName},
                                {"size", a},
                                {"alignment", alignment},
                                {"width", b},
                                {"height", c},
                                {"fill", WebPictures::colour(colour1)},
                                {"stroke", WebPictures::colour(colour2)}});
    return true;
}

bool WebHostServices::createBitmapCharCenteredInRectFillStroke(
    std::string_view text, std::string_view fontName, int a, int b,
    const engine::Color4F& fillColour, const engine::Color4F& strokeColour, int c) {
    // The numbers change places here: this request has width, height and then font size, while
    // createBitmapForText wants the size first and the box last. With a = 40, b = 50 and c = 32,
    // the text is painted at size 32 in a box 40 wide and 50 high, with alignment 0.
    return createBitmapForText(text, fontName, c, 0, a, b, fillColour, strokeColour);
}

bool WebHostServices::createRoundedRectBitmapFillStroke(float cornerRadiusX, float cornerRadiusY,
                                                        int width, int height,
                                                        const engine::Color4F& fillColour,
                                                        const engine::Color4F& strokeColour,
                                                        float strokeWidth) {
    return paintRoundedRect(cornerRadiusX, cornerRadiusY, width, height, fillColour, strokeColour,
                            strokeWidth, false);
}

bool WebHostServices::createRoundedRectBitmapFillStrokeAlt(float cornerRadiusX, float cornerRadiusY,
                                                           int width, int height,
                                                           const engine::Color4F& fillColour,
                                                           const engine::Color4F& strokeColour,
                                                           float strokeWidth) {
    return paintRoundedRect(cornerRadiusX, cornerRadiusY, width, height, fillColour, strokeColour,
                            strokeWidth, true);
}

// The second style's fill darkens towards the bottom.
bool WebHostServices::paintRoundedRect(float radiusX, float radiusY, int width, int height,
                                       const engine::Color4F& fill, const engine::Color4F& stroke,
                                       float strokeWidth, bool shaded) {
    // Both rounded styles are sent as the same kind, and the shaded flag alone tells the page
    // which fill to use.
    WebPictures::paint("roundedRect", {{"radiusX", radiusX},
                                       {"radiusY", radiusY},
                                       {"width", width},
                                       {"height", height},
                                       {"fill", WebPictures::colour(fill)},
                                       {"stroke", WebPictures::colour(stroke)},
                                       {"strokeWidth", strokeWidth},
                                       {"shaded", shaded}});
    return true;
}

bool WebHostServices::createCircleBitmapFillStroke(float radius, int width, int height,
                                                   const engine::Color4F& fillColour,
                                                   const engine::Color4F& strokeColour,
                                                   float strokeWidth) {
    WebPictures::paint("circle", {{"radius", radius},
                                  {"width", width},
                                  {"height", height},
                                  {"fill", WebPictures::colour(fillColour)},
                                  {"stroke", WebPictures::colour(strokeColour)},
                                  {"strokeWidth", strokeWidth}});
    return true;
}

// The pixel ratio goes along as the density, and the page is given no width or height. The unnamed
// flag has no effect here.
bool WebHostServices::createDrawableBitmap(std::string_view resourceName, bool) {
    // A name without a drawable gets no reply: the picture then fails, as on a device.
    WebPictures::paint("drawable", {{"name", resourceName}, {"density", pixelRatio_}});
    return true;
}
