/*
 * Turns drawing requests into host calls and holds the single bitmap that comes back. A draw
 * method passes its host call to request, which clears the old bitmap and runs the call; while
 * that call is still running, the host answers through nativeInitBitmapDC, which leads to receive
 * on the same instance. The caller then checks hasData, reads the size and collects the words with
 * takeData. Since there is one slot, a bitmap must be taken before the next request.
 */
#include "generic/puzzle/BitmapDC.h"

#include <cstring>

#include "engine/base/NeverDestroyed.h"
#include "engine/core/Log.h"
#include "generic/puzzle/HostServices.h"
#include "generic/puzzle/VTAppUtils.h"

using engine::Color4F;
namespace methods = host_interface;

namespace {

constexpr size_t kBytesPerPixel = 4;
constexpr int kAlignmentLeft = -1;
constexpr int kAlignmentCentre = 0;
constexpr int kAlignmentRight = 1;

}  // namespace

BitmapDC& BitmapDC::getInstance() {
    static engine::NeverDestroyed<BitmapDC> instance;
    return *instance;
}

// The top byte moves to the bottom and the others shift up: 0xAABBCCDD becomes 0xBBCCDDAA, and
// unswapAlpha gives 0xAABBCCDD again.
uint32_t BitmapDC::swapAlpha(uint32_t word) {
    return (word << 8) | (word >> 24);
}

uint32_t BitmapDC::unswapAlpha(uint32_t word) {
    return (word >> 8) | (word << 24);
}

int BitmapDC::getAlignmentCode(engine::TextAlignment alignment) {
    switch (alignment) {
        case engine::TextAlignment::Left:
            return kAlignmentLeft;
        case engine::TextAlignment::Right:
            return kAlignmentRight;
        // Leaves the switch for the final return, so a value outside the enumerators also counts
        // as centred.
        case engine::TextAlignment::Center:
            break;
    }
    return kAlignmentCentre;
}

// The host's reply reaches data_ through receive while call is running, so the result says nothing
// about the picture: on true, data_ may still be empty because the host sent nothing or receive
// refused it. The template can be defined here because the code that uses it is in this file.
template <class Call>
bool BitmapDC::request(const HostMethod& method, Call call) {
    // A host that answers without a reply must not hand out the previous picture.
    data_.reset();
    if (call(HostServices::get())) {
        return true;
    }
    HostServices::logMissingMethod(method, VTAppUtils::getLogTag());
    return false;
}

bool BitmapDC::drawTextInRect(std::string_view text, std::string_view fontName, int a,
                              engine::TextAlignment alignment, int b, int c, const Color4F& colour1,
                              const Color4F& colour2) {
    // The lambda captures the arguments by reference, which works because request runs it before
    // returning; a request that stored the call for later would read dead arguments.
    return request(methods::kCreateBitmapForText, [&](HostServices& host) {
        return host.createBitmapForText(text, fontName, a, getAlignmentCode(alignment), b, c,
                                        colour1, colour2);
    });
}

bool BitmapDC::drawTextCenteredInRect(std::string_view text, std::string_view fontName, int a,
                                      int b, const Color4F& fillColour, const Color4F& strokeColour,
                                      int c) {
    return request(methods::kCreateBitmapCharCenteredInRectFillStroke, [&](HostServices& host) {
        return host.createBitmapCharCenteredInRectFillStroke(text, fontName, a, b, fillColour,
                                                             strokeColour, c);
    });
}

bool BitmapDC::drawRoundedRect(float cornerRadiusX, float cornerRadiusY, int width, int height,
                               const Color4F& fillColour, const Color4F& strokeColour,
                               float strokeWidth) {
    return request(methods::kCreateRoundedRectBitmapFillStroke, [&](HostServices& host) {
        return host.createRoundedRectBitmapFillStroke(cornerRadiusX, cornerRadiusY, width, height,
                                                      fillColour, strokeColour, strokeWidth);
    });
}

bool BitmapDC::drawRoundedRectAlt(float cornerRadiusX, float cornerRadiusY, int width, int height,
                                  const Color4F& fillColour, const Color4F& strokeColour,
                                  float strokeWidth) {
    return request(methods::kCreateRoundedRectBitmapFillStrokeAlt, [&](HostServices& host) {
        return host.createRoundedRectBitmapFillStrokeAlt(
            cornerRadiusX, cornerRadiusY, width, height, fillColour, strokeColour, strokeWidth);
    });
}

bool BitmapDC::drawCircle(float radius, int width, int height, const Color4F& fillColour,
                          const Color4F& strokeColour, float strokeWidth) {
    return request(methods::kCreateCircleBitmapFillStroke, [&](HostServices& host) {
        return host.createCircleBitmapFillStroke(radius, width, height, fillColour, strokeColour,
                                                 strokeWidth);
    });
}

bool BitmapDC::drawCircleGradient(float radius, int width, int height, const Color4F& colour1,
                                  const Color4F& colour2, float strokeWidth) {
    return request(methods::kCreateCircleBitmapGradient, [&](HostServices& host) {
        return host.createCircleBitmapGradient(radius, width, height, colour1, colour2,
                                               strokeWidth);
    });
}

bool BitmapDC::drawX(float a, int width, int height, const Color4F& colour, float strokeWidth) {
    return request(methods::kCreateXBitmapStroke, [&](HostServices& host) {
        return host.createXBitmapStroke(a, width, height, colour, strokeWidth);
    });
}

bool BitmapDC::drawStar(int width, int height, const Color4F& colour) {
    return request(methods::kCreateStarBitmapFillStroke, [&](HostServices& host) {
        return host.createStarBitmapFillStroke(width, height, colour);
    });
}

bool BitmapDC::drawLine(int width, int height, float startX, float startY, float endX, float endY,
                        float strokeWidth, const Color4F& colour) {
    return request(methods::kCreateLineBitmapStroke, [&](HostServices& host) {
        return host.createLineBitmapStroke(width, height, startX, startY, endX, endY, strokeWidth,
                                           colour);
    });
}

bool BitmapDC::drawLineAlt(int width, int height, float startX, float startY, float endX,
                           float endY, float strokeWidth, const Color4F& colour) {
    return request(methods::kCreateLineBitmapStrokeAlt, [&](HostServices& host) {
        return host.createLineBitmapStrokeAlt(width, height, startX, startY, endX, endY,
                                              strokeWidth, colour);
    });
}

bool BitmapDC::drawDrawable(std::string_view resourceName, bool flag) {
    return request(methods::kCreateDrawableBitmap, [&](HostServices& host) {
        return host.createDrawableBitmap(resourceName, flag);
    });
}

bool BitmapDC::receive(int width, int height, const uint8_t* pixels, size_t length) {
    // Cleared before the checks, so a refused reply also drops a bitmap accepted earlier. The
    // width and height are not cleared and keep describing the last accepted bitmap, so hasData
    // has to be asked first.
    data_.reset();
    // The sign test has to come before the casts below, where a side of -1 would turn into a huge
    // unsigned count.
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide) {
        engine::log(engine::LogPriority::Error, VTAppUtils::getLogTag(),
                    "nativeInitBitmapDC: a bitmap of %d x %d pixels refused", width, height);
        return false;
    }
    const size_t words = static_cast<size_t>(width) * static_cast<size_t>(height);
    // Null pixels pass only for a bitmap without area. A 10 x 4 bitmap has 40 words and needs at
    // least 160 bytes; surplus bytes are ignored.
    if ((words > 0 && !pixels) || length < words * kBytesPerPixel) {
        engine::log(engine::LogPriority::Error, VTAppUtils::getLogTag(),
                    "nativeInitBitmapDC: %zu bytes for a bitmap of %d x %d pixels refused",
                    pixels ? length : 0, width, height);
        return false;
    }
    width_ = width;
    height_ = height;
    std::vector<uint32_t> received(words);
    // Copying bytes avoids reading the host's buffer as 32-bit words, for which it may not be
    // aligned. The guard keeps a null pointer away from memcpy, which does not allow one even for
    // zero bytes.
    if (words > 0) {
        std::memcpy(received.data(), pixels, words * kBytesPerPixel);
    }
    for (uint32_t& word : received) {
        word = swapAlpha(word);
    }
    // For a 0 x 5 bitmap this stores an empty vector, so hasData is true although there are no
    // words.
    data_ = std::move(received);
    return true;
}

std::optional<std::vector<uint32_t>> BitmapDC::takeData() {
    std::optional<std::vector<uint32_t>> taken = std::move(data_);
    // Moving from an optional leaves it engaged with a moved-from vector, so without this reset
    // hasData would stay true after the words were handed over.
    data_.reset();
    return taken;
}

bool nativeInitBitmapDC(int width, int height, const uint8_t* pixels, size_t length) {
    return BitmapDC::getInstance().receive(width, height, pixels, length);
}
