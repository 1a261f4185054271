// The host of the web page: English strings, the family name "tessera", device facts from the
// canvas (density = device pixel ratio, a tablet when the page's shorter side is 600 CSS pixels
// or more), toasts shown by the page, the pictures drawn by the browser's Canvas 2D, and the
// callbacks handed to a listener.
#pragma once

#include <functional>
#include <string>

#include "engine/base/Size.h"
#include "generic/puzzle/HostServices.h"

class WebHostServices : public HostServices {
public:
    static constexpr const char* kFamilyName = "tessera";
    // prev, next, exit, cursorTip, puzzleChanged (with its code).
    using Listener = std::function<void(const std::string& event, int code)>;

    explicit WebHostServices(Listener listener) : listener_(std::move(listener)) {}

    // The canvas on the page, in CSS pixels, and the device pixels per CSS pixel.
    void setPage(const engine::Size& size, float pixelRatio);

    bool onNativePuzzleChanged(int changeCode) override;
    bool onNativeAlertCursorTip() override;
    bool onNativeExitPuzzle() override;
    bool onNativePlayPrevPuzzle() override;
    bool onNativePlayNextPuzzle() override;
    std::optional<int> getNativeDeviceOrientation() override;
    std::optional<std::string> getNativeLocalizedString(std::string_view key) override;

    std::optional<std::string> getFamilyName() override;
    std::optional<bool> isDeviceTablet() override;
    bool toastMessage(std::string_view text) override;
    std::optional<std::string> getLocalizedString(std::string_view key) override;
    std::optional<float> getDeviceDensity() override;
    std::optional<HostDeviceSize> getDeviceSize() override;

    // The pictures this product asks for: text, rounded rectangles, circles and the drawables.
    // The unnamed numbers of the text requests are read as the desktop host reads them.
    bool createBitmapForText(std::string_view text, std::string_view fontName, int a, int alignment,
                             int b, int c, const engine::Color4F& colour1,
                             const engine::Color4F& colour2) override;
    bool createBitmapCharCenteredInRectFillStroke(std::string_view text, std::string_view fontName,
                                                  int a, int b, const engine::Color4F& fillColour,
                                                  const engine::Color4F& strokeColour,
                                                  int c) override;
    bool createRoundedRectBitmapFillStroke(float cornerRadiusX, float cornerRadiusY, int width,
                                           int height, const engine::Color4F& fillColour,
                                           const engine::Color4F& strokeColour,
                                           float strokeWidth) override;
    bool createRoundedRectBitmapFillStrokeAlt(float cornerRadiusX, float cornerRadiusY, int width,
                                              int height, const engine::Color4F& fillColour,
                                              const engine::Color4F& strokeColour,
                                              float strokeWidth) override;
    bool createCircleBitmapFillStroke(float radius, int width, int height,
                                      const engine::Color4F& fillColour,
                                      const engine::Color4F& strokeColour,
                                      float strokeWidth) override;
    bool createDrawableBitmap(std::string_view resourceName, bool flag) override;

private:
    bool report(const std::string& event, int code = 0);
    bool paintRoundedRect(float radiusX, float radiusY, int width, int height,
                          const engine::Color4F& fill, const engine::Color4F& stroke,
                          float strokeWidth, bool shaded);

    Listener listener_;
    engine::Size page_{720, 1280};
    float pixelRatio_ = 1;
};
