#include "apps/tessera/SessionOptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

// Window sides in points, and device densities, that a device can have: past these the pixel
// sizes made from them no longer fit the engine's integers.
constexpr int kMaxWindowSide = 16384;
constexpr float kMaxDensity = 10;

// A whole number of 1 to kMaxWindowSide and nothing else.
std::optional<int> windowSide(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1 ||
        value > kMaxWindowSide) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

void addSessionOptions(CLI::App& command, SessionOptions& options) {
    command.add_option("--data", options.dataDir, "the writable directory");
    command.add_option_function<std::string>(
        "--size",
        [&options](const std::string& text) {
            const size_t cross = text.find('x');
            const auto width = cross == std::string::npos
                                   ? std::nullopt
                                   : windowSide(std::string_view(text).substr(0, cross));
            const auto height =
                width ? windowSide(std::string_view(text).substr(cross + 1)) : std::nullopt;
            if (!height) {
                throw CLI::ValidationError("--size",
                                           "expects WxH, such as 720x1280, each side 1 to " +
                                               std::to_string(kMaxWindowSide));
            }
            options.width = *width;
            options.height = *height;
        },
        "the window, WxH points (default 720x1280)");
    command.add_option_function<std::string>(
        "--density",
        [&options](const std::string& text) {
            char* end = nullptr;
            const float density = std::strtof(text.c_str(), &end);
            if (text.empty() || *end != '\0' || !(density > 0 && density <= kMaxDensity)) {
                throw CLI::ValidationError("--density", "expects a number above 0 and at most " +
                                                            std::to_string(int(kMaxDensity)) +
                                                            ", such as 2");
            }
            options.density = density;
        },
        "the device density (default 2)");
    command.add_flag("--tablet", options.tablet, "behave as a tablet");
}
