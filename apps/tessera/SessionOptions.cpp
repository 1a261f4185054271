/*
 * Registers the shared options and writes the parsed values into the caller's SessionOptions,
 * refusing malformed text with CLI::ValidationError. The handlers hold that object by reference,
 * so it must live until parsing is done. The --size handler sets no upper limit of its own;
 * frameSizeError() is the separate check for that.
 */
#include "apps/tessera/SessionOptions.h"

#include <charconv>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "engine/base/FormatString.h"
#include "engine/stage/GlSurface.h"

namespace {

// Densities a device can have: past this the pixel sizes made from a window no longer fit the
// engine's integers.
constexpr float kMaxDensity = 10;

// A whole number of at least 1 that an int holds, and nothing else.
std::optional<int> windowSide(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports overflow as an error and accepts no leading blank or plus sign; comparing
    // end refuses trailing text, such as 720px.
    if (error != std::errc() || end != text.data() + text.size() || value < 1) {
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
            // Splits at the first x, so 720x1280 gives 720 and 1280; a second x stays in the right
            // half and is refused there.
            const auto width = cross == std::string::npos
                                   ? std::nullopt
                                   : windowSide(std::string_view(text).substr(0, cross));
            const auto height =
                width ? windowSide(std::string_view(text).substr(cross + 1)) : std::nullopt;
            // Height is parsed only after a good width, so this one test covers a missing x, a bad
            // width and a bad height.
            if (!height) {
                throw CLI::ValidationError("--size", "expects WxH, such as 720x1280");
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
            // The range is negated as a whole because comparisons with NaN are false: written this
            // way, NaN is refused too.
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

std::optional<std::string> frameSizeError(int width, int height) {
    const int limit = engine::GlSurface::kMaxFrameSide;
    // A side equal to the limit still passes.
    if (width <= limit && height <= limit) {
        return std::nullopt;
    }
    return engine::formatString(
        "a window of %d x %d points is larger than a surface can be (%d a side)", width, height,
        limit);
}
