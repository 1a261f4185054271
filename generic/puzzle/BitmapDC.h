// The bitmaps the host draws on request: one request per kind of picture, sent through the
// installed HostServices, and the host's reply, which arrives before the request returns and is
// kept until an image takes it. One process-wide instance, on the engine's thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Color4F.h"
#include "engine/base/NeverDestroyed.h"
#include "engine/base/TextAlignment.h"
#include "generic/puzzle/HostInterface.h"

class BitmapDC {
public:
    // The largest side an image can hold (its sizes are 16-bit).
    static constexpr int kMaxSide = 65535;

    static BitmapDC& getInstance();

    // Rotates a pixel word left by 8 bits; unswapAlpha turns it back.
    static uint32_t swapAlpha(uint32_t word);
    static uint32_t unswapAlpha(uint32_t word);
    // The host's alignment code: -1 left, 0 centre, 1 right.
    static int getAlignmentCode(engine::TextAlignment alignment);

    // Each request drops the bitmap held, then asks the host; true when the host has the method
    // (whether or not it replied). A missing method is logged.
    bool drawTextInRect(std::string_view text, std::string_view fontName, int a,
                        engine::TextAlignment alignment, int b, int c,
                        const engine::Color4F& colour1, const engine::Color4F& colour2);
    bool drawTextCenteredInRect(std::string_view text, std::string_view fontName, int a, int b,
                                const engine::Color4F& fillColour,
                                const engine::Color4F& strokeColour, int c);
    bool drawRoundedRect(float cornerRadiusX, float cornerRadiusY, int width, int height,
                         const engine::Color4F& fillColour, const engine::Color4F& strokeColour,
                         float strokeWidth);
    bool drawRoundedRectAlt(float cornerRadiusX, float cornerRadiusY, int width, int height,
                            const engine::Color4F& fillColour, const engine::Color4F& strokeColour,
                            float strokeWidth);
    bool drawCircle(float radius, int width, int height, const engine::Color4F& fillColour,
                    const engine::Color4F& strokeColour, float strokeWidth);
    bool drawCircleGradient(float radius, int width, int height, const engine::Color4F& colour1,
                            const engine::Color4F& colour2, float strokeWidth);
    bool drawX(float a, int width, int height, const engine::Color4F& colour, float strokeWidth);
    bool drawStar(int width, int height, const engine::Color4F& colour);
    bool drawLine(int width, int height, float startX, float startY, float endX, float endY,
                  float strokeWidth, const engine::Color4F& colour);
    bool drawLineAlt(int width, int height, float startX, float startY, float endX, float endY,
                     float strokeWidth, const engine::Color4F& colour);
    bool drawDrawable(std::string_view resourceName, bool flag);

    // The host's reply: width × height pixels of four bytes, rows from the top. Refused (logged,
    // nothing kept) when a side is negative or above kMaxSide or the bytes are too few.
    bool receive(int width, int height, const uint8_t* pixels, size_t length);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    bool hasData() const { return data_.has_value(); }
    // The words of the last bitmap, each passed through swapAlpha, handed over: afterwards the
    // receiver holds none until the next reply.
    std::optional<std::vector<uint32_t>> takeData();

private:
    friend class engine::NeverDestroyed<BitmapDC>;
    BitmapDC() = default;
    template <class Call>
    bool request(const HostMethod& method, Call call);

    int width_ = 0;
    int height_ = 0;
    std::optional<std::vector<uint32_t>> data_;
};

// The host's reply to a bitmap request, as the JNI export hands it on: false when refused.
bool nativeInitBitmapDC(int width, int height, const uint8_t* pixels, size_t length);
