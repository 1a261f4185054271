/*
 * Fills an image with a picture that the host draws on request. Each initialiser passes its
 * arguments to the shared BitmapDC and hands the result to one common step, which takes the pixel
 * data, restores the byte order and loads it together with the reported size. Request and reply
 * share that single object, so a reply has to be taken before another request is made.
 */
#include "generic/gui/VTGenGuiImage.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "generic/puzzle/BitmapDC.h"
#include "generic/puzzle/VTAppUtils.h"

using engine::Color4F;

bool VTGenGuiImage::initWithReply(bool requested) {
    // Returns before touching the shared data, so a request that failed never picks up data that
    // is not its own. This case is not logged here, unlike a reply without pixels.
    if (!requested) {
        return false;
    }
    BitmapDC& dc = BitmapDC::getInstance();
    std::optional<std::vector<uint32_t>> words = dc.takeData();
    // A missing reply and an empty one count as the same failure, so the loading below has at
    // least one pixel word.
    if (!words || words->empty()) {
        engine::log(engine::LogPriority::Error, VTAppUtils::getLogTag(),
                    "VTGenGuiImage: the host handed back no picture");
        return false;
    }
    // Undoes the receiver's rotation: the bytes are the host's, in the order it sent them.
    for (uint32_t& word : *words) {
        word = BitmapDC::unswapAlpha(word);
    }
    // The words are passed on as the bytes they occupy in memory, four to a pixel. Width and
    // height are read from the same BitmapDC and describe the reply just taken.
    return initWithRawData(reinterpret_cast<const uint8_t*>(words->data()), dc.getWidth(),
                           dc.getHeight(), true);
}

bool VTGenGuiImage::initWithTextInRect(std::string_view text, std::string_view fontName, int a,
                                       engine::TextAlignment alignment, int b, int c,
                                       const Color4F& colour1, const Color4F& colour2) {
    // The argument is evaluated before the call, so the drawing request is complete when
    // initWithReply() looks for the data. The other initialisers rely on this too.
    return initWithReply(BitmapDC::getInstance().drawTextInRect(text, fontName, a, alignment, b, c,
                                                                colour1, colour2));
}

bool VTGenGuiImage::initWithTextCenteredInRect(std::string_view text, std::string_view fontName,
                                               int a, int b, const Color4F& fillColour,
                                               const Color4F& strokeColour, int c) {
    return initWithReply(BitmapDC::getInstance().drawTextCenteredInRect(
        text, fontName, a, b, fillColour, strokeColour, c));
}

bool VTGenGuiImage::initWithRoundedRect(float cornerRadiusX, float cornerRadiusY, int width,
                                        int height, const Color4F& fillColour,
                                        const Color4F& strokeColour, float strokeWidth) {
    return initWithReply(BitmapDC::getInstance().drawRoundedRect(
        cornerRadiusX, cornerRadiusY, width, height, fillColour, strokeColour, strokeWidth));
}

bool VTGenGuiImage::initWithRoundedRectAlt(float cornerRadiusX, float cornerRadiusY, int width,
                                           int height, const Color4F& fillColour,
                                           const Color4F& strokeColour, float strokeWidth) {
    // Differs from initWithRoundedRect() only in the BitmapDC method it calls.
    return initWithReply(BitmapDC::getInstance().drawRoundedRectAlt(
        cornerRadiusX, cornerRadiusY, width, height, fillColour, strokeColour, strokeWidth));
}

bool VTGenGuiImage::initWithCircle(float radius, int width, int height, const Color4F& fillColour,
                                   const Color4F& strokeColour, float strokeWidth) {
    return initWithReply(BitmapDC::getInstance().drawCircle(radius, width, height, fillColour,
                                                            strokeColour, strokeWidth));
}

bool VTGenGuiImage::initWithCircleGradient(float radius, int width, int height,
                                           const Color4F& colour1, const Color4F& colour2,
                                           float strokeWidth) {
    // Takes two colours where the plain circle takes a fill and a stroke colour, and still has a
    // stroke width.
    return initWithReply(BitmapDC::getInstance().drawCircleGradient(radius, width, height, colour1,
                                                                    colour2, strokeWidth));
}

bool VTGenGuiImage::initWithX(float a, int width, int height, const Color4F& colour,
                              float strokeWidth) {
    return initWithReply(BitmapDC::getInstance().drawX(a, width, height, colour, strokeWidth));
}

bool VTGenGuiImage::initWithStar(int width, int height, const Color4F& colour) {
    return initWithReply(BitmapDC::getInstance().drawStar(width, height, colour));
}

bool VTGenGuiImage::initWithLine(int width, int height, float startX, float startY, float endX,
                                 float endY, float strokeWidth, const Color4F& colour) {
    // Width and height give the size of the picture, and the two points place the line within it.
    return initWithReply(BitmapDC::getInstance().drawLine(width, height, startX, startY, endX, endY,
                                                          strokeWidth, colour));
}

bool VTGenGuiImage::initWithLineAlt(int width, int height, float startX, float startY, float endX,
                                    float endY, float strokeWidth, const Color4F& colour) {
    // Takes the same arguments as initWithLine() and differs in the BitmapDC method.
    return initWithReply(BitmapDC::getInstance().drawLineAlt(width, height, startX, startY, endX,
                                                             endY, strokeWidth, colour));
}

bool VTGenGuiImage::initWithDrawable(std::string_view resourceName, bool flag) {
    // No size is sent with this request, so the dimensions are known only from what BitmapDC
    // reports afterwards.
    return initWithReply(BitmapDC::getInstance().drawDrawable(resourceName, flag));
}
