// An image of a picture the host draws: each initialiser sends its request through BitmapDC and
// takes the bitmap the host replied with (premultiplied RGBA, rows from the top). It fails when
// the host has no such method or drew nothing.
#pragma once

#include <string_view>

#include "engine/base/Color4F.h"
#include "engine/render/FontSpec.h"
#include "engine/render/Image.h"

class VTGenGuiImage : public engine::Image {
public:
    bool initWithTextInRect(std::string_view text, std::string_view fontName, int a,
                            engine::TextAlignment alignment, int b, int c,
                            const engine::Color4F& colour1, const engine::Color4F& colour2);
    bool initWithTextCenteredInRect(std::string_view text, std::string_view fontName, int a, int b,
                                    const engine::Color4F& fillColour,
                                    const engine::Color4F& strokeColour, int c);
    bool initWithRoundedRect(float cornerRadiusX, float cornerRadiusY, int width, int height,
                             const engine::Color4F& fillColour, const engine::Color4F& strokeColour,
                             float strokeWidth);
    bool initWithRoundedRectAlt(float cornerRadiusX, float cornerRadiusY, int width, int height,
                                const engine::Color4F& fillColour,
                                const engine::Color4F& strokeColour, float strokeWidth);
    bool initWithCircle(float radius, int width, int height, const engine::Color4F& fillColour,
                        const engine::Color4F& strokeColour, float strokeWidth);
    bool initWithCircleGradient(float radius, int width, int height, const engine::Color4F& colour1,
                                const engine::Color4F& colour2, float strokeWidth);
    bool initWithX(float a, int width, int height, const engine::Color4F& colour,
                   float strokeWidth);
    bool initWithStar(int width, int height, const engine::Color4F& colour);
    bool initWithLine(int width, int height, float startX, float startY, float endX, float endY,
                      float strokeWidth, const engine::Color4F& colour);
    bool initWithLineAlt(int width, int height, float startX, float startY, float endX, float endY,
                         float strokeWidth, const engine::Color4F& colour);
    bool initWithDrawable(std::string_view resourceName, bool flag);

private:
    // Takes the host's reply to a request that reached the host.
    bool initWithReply(bool requested);
};
