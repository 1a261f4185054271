// A host for tests: records every call it has (method name and arguments, in order) and answers
// from values the test sets. Any method can be made missing; a missing method records nothing.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "generic/puzzle/HostServices.h"

namespace testing_support {

// Arguments as text, in the host's order: ints in decimal, floats as "%g", bools as
// "true"/"false", strings as given, and each colour as the four values the host receives:
// alpha, red, green, blue.
struct HostCall {
    std::string method;
    std::vector<std::string> arguments;

    bool operator==(const HostCall& other) const {
        return method == other.method && arguments == other.arguments;
    }
};
std::ostream& operator<<(std::ostream& stream, const HostCall& call);

class RecordingHostServices : public HostServices {
public:
    // The answers.
    std::string familyName = "tessera";
    float density = 2.0f;
    bool tablet = false;
    HostDeviceSize deviceSize{720, 1280};
    int orientation = 0;
    std::string language = "en";
    // getAssetBytes answers from here; an unknown name is an asset the host does not have.
    std::map<std::string, std::string, std::less<>> assets;
    // Both localised-string methods answer from here; an unknown key comes back unchanged.
    std::map<std::string, std::string, std::less<>> localizedStrings;
    // Runs after each recorded call, before it returns (a bitmap request can reply from here).
    std::function<void(const HostCall& call)> onCall;

    void setMissing(std::string_view method, bool missing = true);
    const std::vector<HostCall>& getCalls() const { return calls_; }
    std::vector<std::string> getCallNames() const;
    void clearCalls() { calls_.clear(); }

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

private:
    // False, recording nothing, when the method is missing.
    template <class... Arguments>
    bool record(const HostMethod& method, const Arguments&... arguments);
    std::string localize(std::string_view key) const;

    std::vector<HostCall> calls_;
    std::set<std::string, std::less<>> missing_;
};

// Installs a fresh recording host for its lifetime, then puts back the host there was before.
class InstalledRecordingHost {
public:
    InstalledRecordingHost();
    ~InstalledRecordingHost();
    InstalledRecordingHost(const InstalledRecordingHost&) = delete;
    InstalledRecordingHost& operator=(const InstalledRecordingHost&) = delete;

    RecordingHostServices& host() { return *host_; }
    RecordingHostServices* operator->() { return host_; }

private:
    RecordingHostServices* host_;
    std::unique_ptr<HostServices> previous_;
};

}  // namespace testing_support
