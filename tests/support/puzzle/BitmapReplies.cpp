/*
 * Installs a handler that answers recorded bitmap requests with plain white pixels. It finds the
 * size by looking up, per method, where width and height stand in the argument list. The answer is
 * delivered inside the host call itself.
 */
#include "tests/support/puzzle/BitmapReplies.h"

#include <map>
#include <string>
#include <vector>

#include "generic/puzzle/BitmapDC.h"

namespace testing_support {

namespace {

constexpr int kDrawableWidth = 40;
constexpr int kDrawableHeight = 20;

// Where each request carries its width and height among its arguments.
const std::map<std::string, std::pair<size_t, size_t>>& sizeArguments() {
    // The positions follow the order in which the host records its arguments: a circle starts with
    // its radius, so its size is at 1 and 2.
    static const std::map<std::string, std::pair<size_t, size_t>> arguments = {
        {"createRoundedRectBitmapFillStroke", {2, 3}},
        {"createRoundedRectBitmapFillStrokeAlt", {2, 3}},
        {"createCircleBitmapFillStroke", {1, 2}},
        {"createCircleBitmapGradient", {1, 2}},
        {"createXBitmapStroke", {1, 2}},
        {"createStarBitmapFillStroke", {0, 1}},
        {"createLineBitmapStroke", {0, 1}},
        {"createLineBitmapStrokeAlt", {0, 1}},
    };
    return arguments;
}

void reply(int width, int height) {
    // Four bytes a pixel, all 255: white at full alpha.
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 255);
    nativeInitBitmapDC(width, height, pixels.data(), pixels.size());
}

}  // namespace

void replyWithPlainBitmaps(RecordingHostServices& host) {
    host.onCall = [](const HostCall& call) {
        if (call.method == "createDrawableBitmap") {
            reply(kDrawableWidth, kDrawableHeight);
            return;
        }
        auto found = sizeArguments().find(call.method);
        // A request without an entry, such as one for text, gets no bitmap.
        if (found != sizeArguments().end()) {
            reply(std::stoi(call.arguments[found->second.first]),
                  std::stoi(call.arguments[found->second.second]));
        }
    };
}

}  // namespace testing_support
