// The host of the `tessera` command: English strings, the family name "tessera", device facts
// from the command's options, and every callback reported as an event.
#pragma once

#include <functional>
#include <string>

#include "generic/puzzle/HostServices.h"
#include "host/desktop/HostEvent.h"

struct DesktopHostOptions {
    float density = 2.0f;
    bool tablet = false;
    // The window in points.
    int width = 720;
    int height = 1280;
};

class DesktopHostServices : public HostServices {
public:
    static constexpr const char* kFamilyName = "tessera";
    using EventListener = std::function<void(const HostEvent& event)>;

    DesktopHostServices(DesktopHostOptions options, EventListener listener);
    ~DesktopHostServices() override;

    // The window changed size (the device was turned).
    void setWindowSize(int width, int height);
    const DesktopHostOptions& getOptions() const { return options_; }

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
    // The environment's (LANG).
    std::optional<std::string> getCurrentLanguage() override;

    // The pictures, drawn with cairo (DesktopBitmapPainter); a build without cairo has none of
    // these methods. The unnamed numbers of the two text
    // requests are read as font size, width and height (createBitmapForText) and as width,
    // height and font size (createBitmapCharCenteredInRectFillStroke); the cross's number is its
    // inset.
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
    bool createCircleBitmapGradient(float radius, int width, int height,
                                    const engine::Color4F& colour1, const engine::Color4F& colour2,
                                    float strokeWidth) override;
    bool createXBitmapStroke(float a, int width, int height, const engine::Color4F& colour,
                             float strokeWidth) override;
    bool createStarBitmapFillStroke(int width, int height, const engine::Color4F& colour) override;
    bool createLineBitmapStroke(int width, int height, float startX, float startY, float endX,
                                float endY, float strokeWidth,
                                const engine::Color4F& colour) override;
    bool createLineBitmapStrokeAlt(int width, int height, float startX, float startY, float endX,
                                   float endY, float strokeWidth,
                                   const engine::Color4F& colour) override;
    bool createDrawableBitmap(std::string_view resourceName, bool flag) override;

    // The English text of a key; the key itself when there is none.
    static std::string englishText(std::string_view key);

private:
    bool report(HostEvent event);
    // Runs the drawing; false (the host has no such method) in a build without the painter.
    static bool withPainter(const std::function<void()>& draw);

    DesktopHostOptions options_;
    EventListener listener_;
};
