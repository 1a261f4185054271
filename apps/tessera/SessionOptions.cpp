#include "apps/tessera/SessionOptions.h"

#include <cstdio>

#include "engine/base/FormatString.h"
#include "engine/stage/GlSurface.h"

void addSessionOptions(CLI::App& command, SessionOptions& options) {
    options.dataDir = HostEnvironment::defaultDataDir();
    command.add_option("--data", options.dataDir, "the writable directory");
    command.add_option_function<std::string>(
        "--size",
        [&options](const std::string& text) {
            int width = 0, height = 0;
            char separator = 0;
            if (std::sscanf(text.c_str(), "%d%c%d", &width, &separator, &height) != 3 ||
                separator != 'x' || width < 1 || height < 1) {
                throw CLI::ValidationError("--size", "expects WxH, such as 720x1280");
            }
            options.width = width;
            options.height = height;
        },
        "the window, WxH points (default 720x1280)");
    command.add_option("--density", options.density, "the device density (default 2)")
        ->check(CLI::PositiveNumber);
    command.add_flag("--tablet", options.tablet, "behave as a tablet");
}

std::optional<std::string> frameSizeError(int width, int height) {
    const int limit = engine::GlSurface::kMaxFrameSide;
    if (width <= limit && height <= limit) {
        return std::nullopt;
    }
    return engine::formatString(
        "a window of %d x %d points is larger than a surface can be (%d a side)", width, height,
        limit);
}
