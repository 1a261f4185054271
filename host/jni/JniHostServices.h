// The host as a Java application: each host method is a static Java method, looked up once by
// its class path, name and JNI signature when the library is loaded. A method (or a whole class)
// the VM does not have stays missing, so its caller logs it and falls back. A callback that
// throws has its exception cleared and logged; a method that threw or answered null answers as
// a missing one would.
#pragma once

#include <jni.h>

#include <string>
#include <utility>
#include <vector>

#include "generic/puzzle/HostServices.h"
#include "host/jni/JavaStaticCall.h"

class JniHostServices : public HostServices {
public:
    explicit JniHostServices(JNIEnv* env);
    // The class references are kept for the life of the VM: at process exit, when the host
    // goes, the VM may be gone already.
    ~JniHostServices() override = default;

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
    std::optional<std::string> getCurrentLanguage() override;
    bool getAssetBytes(std::string_view name, std::optional<std::string>& bytes) override;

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

    // The VM had the method when the library was loaded.
    bool has(const HostMethod& method) const { return find(method) != nullptr; }

private:
    // Null when the VM does not have the method.
    const JavaMethod* find(const HostMethod& method) const;
    // A global reference to the class; null (and remembered as such) when it cannot be had.
    jclass findClass(JNIEnv* env, const char* classPath);

    std::vector<JavaMethod> methods_;
    std::vector<std::pair<std::string, jclass>> classes_;
};
