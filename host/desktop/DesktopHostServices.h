// The host of the `tessera` command: English strings, the family name "tessera", device facts
// from the command's options, and every callback reported as an event.
#pragma once

#include <functional>
#include <string>

#include "generic/app/HostServices.h"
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

    // The English text of a key; the key itself when there is none.
    static std::string englishText(std::string_view key);

private:
    bool report(HostEvent event);

    DesktopHostOptions options_;
    EventListener listener_;
};
