// What the system asks of the host application: callbacks, device facts, localised strings and
// host-drawn bitmaps, one virtual per host method. A host overrides only the methods it has; every
// other one answers "no such method" (an empty optional, or false for methods without a result),
// and the caller then logs it with logMissingMethod and falls back. One host is installed for the
// process; with none installed every method is missing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Color4F.h"
#include "generic/puzzle/HostInterface.h"

// The host's getDeviceSize answer: an android.graphics.Point's two fields.
struct HostDeviceSize {
    int x = 0;
    int y = 0;
};

class HostServices {
public:
    virtual ~HostServices() = 0;

    // The puzzle activity.
    virtual bool onNativePuzzleChanged(int changeCode);
    virtual bool onNativeAlertCursorTip();
    virtual bool onNativeExitPuzzle();
    virtual bool onNativePlayPrevPuzzle();
    virtual bool onNativePlayNextPuzzle();
    // 0 to 3.
    virtual std::optional<int> getNativeDeviceOrientation();
    virtual std::optional<std::string> getNativeLocalizedString(std::string_view key);

    // The app utilities.
    virtual std::optional<std::string> getFamilyName();
    virtual std::optional<bool> isDeviceTablet();
    virtual bool toastMessage(std::string_view text);
    virtual std::optional<std::string> getLocalizedString(std::string_view key);
    virtual std::optional<float> getDeviceDensity();
    virtual std::optional<HostDeviceSize> getDeviceSize();
    virtual std::optional<std::string> getCurrentLanguage();
    // True when the host has the method; the bytes arrive in `bytes`, left empty when the host
    // has no such asset.
    virtual bool getAssetBytes(std::string_view name, std::optional<std::string>& bytes);

    // The bitmap painter. Each request draws one bitmap and hands it back before returning; true
    // means the host has the method, not that a bitmap arrived. Texts are UTF-8; alignment is -1
    // left, 0 centre, 1 right; sizes are whole pixels.
    virtual bool createBitmapForText(std::string_view text, std::string_view fontName, int a,
                                     int alignment, int b, int c, const engine::Color4F& colour1,
                                     const engine::Color4F& colour2);
    virtual bool createBitmapCharCenteredInRectFillStroke(std::string_view text,
                                                          std::string_view fontName, int a, int b,
                                                          const engine::Color4F& fillColour,
                                                          const engine::Color4F& strokeColour,
                                                          int c);
    virtual bool createRoundedRectBitmapFillStroke(float cornerRadiusX, float cornerRadiusY,
                                                   int width, int height,
                                                   const engine::Color4F& fillColour,
                                                   const engine::Color4F& strokeColour,
                                                   float strokeWidth);
    virtual bool createRoundedRectBitmapFillStrokeAlt(float cornerRadiusX, float cornerRadiusY,
                                                      int width, int height,
                                                      const engine::Color4F& fillColour,
                                                      const engine::Color4F& strokeColour,
                                                      float strokeWidth);
    virtual bool createCircleBitmapFillStroke(float radius, int width, int height,
                                              const engine::Color4F& fillColour,
                                              const engine::Color4F& strokeColour,
                                              float strokeWidth);
    virtual bool createCircleBitmapGradient(float radius, int width, int height,
                                            const engine::Color4F& colour1,
                                            const engine::Color4F& colour2, float strokeWidth);
    virtual bool createXBitmapStroke(float a, int width, int height, const engine::Color4F& colour,
                                     float strokeWidth);
    virtual bool createStarBitmapFillStroke(int width, int height, const engine::Color4F& colour);
    virtual bool createLineBitmapStroke(int width, int height, float startX, float startY,
                                        float endX, float endY, float strokeWidth,
                                        const engine::Color4F& colour);
    virtual bool createLineBitmapStrokeAlt(int width, int height, float startX, float startY,
                                           float endX, float endY, float strokeWidth,
                                           const engine::Color4F& colour);
    virtual bool createDrawableBitmap(std::string_view resourceName, bool flag);

    // Replaces the process's host (null: none, every method missing) and returns the previous.
    static std::unique_ptr<HostServices> install(std::unique_ptr<HostServices> host);
    static HostServices& get();

    // "<class path>/<method>() not found" at error priority.
    static void logMissingMethod(const HostMethod& method, const char* tag);
};
