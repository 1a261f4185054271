// Static helpers of the board views: the device zoom factor, points clamped to rectangles, a hit
// test of a node against a world point, dot positions, thick outlines of axis-aligned paths and
// of groups of grid squares, colour contrast and fading, textures of number strips, and textures
// of the pictures the host draws.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Color3B.h"
#include "engine/base/Color4F.h"
#include "engine/base/ObjectArray.h"
#include "engine/base/Point.h"
#include "engine/base/PointArray.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/render/FontSpec.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneNode.h"

class VTGenGuiUtils {
public:
    VTGenGuiUtils() = delete;

    // The window's width over a reference width (320 on phones; on tablets 1024 when the window
    // is wider than high, else 768): computed from the stage's window on the first call that finds
    // a window, then kept for the life of the process.
    static float getZoomFactor();
    static float computeZoomFactor(const engine::Size& window, bool tablet);

    // The point with each coordinate clamped into the rectangle.
    static engine::Point boundPoint(const engine::Point& point, const engine::Rect& rect);
    // Edges included.
    static bool isPointInRect(const engine::Point& point, const engine::Rect& rect);
    // A point inside (edges included) moves to the nearest corner, the middle counting as the
    // upper half; a point outside is returned unchanged.
    static engine::Point outBoundPoint(const engine::Point& point, const engine::Rect& rect);
    // Whether the world point lies on the node's content, shrunk on every side by inset screen
    // points (a negative inset grows it), bounds included.
    static bool hitTestNodeWithWorldPos(const engine::SceneNode* node,
                                        const engine::Point& worldPoint, float inset);
    // The middles of count equal parts of the segment (autoreleased).
    static engine::PointArray* getDottedLinePoints(const engine::Point& from,
                                                   const engine::Point& to, int count);

    // A path of horizontal and vertical steps as a triangle strip width thick with square ends:
    // per point a pair, left side first (autoreleased; empty for an empty path).
    static engine::PointArray* getPolygonStripFromPath(const engine::PointArray* path, float width);
    // The same band as one closed outline: the left side from start to end, then the right side
    // back.
    static engine::PointArray* getPolygonOutlineFromPath(const engine::PointArray* path,
                                                         float width);
    // The corners of each closed boundary of a union of grid squares (lower-left corners, side
    // size, whole non-negative coordinates): an array of PointArrays, the outer boundary first.
    static engine::ObjectArray* getPolygonsOutlineFromGroup(const engine::PointArray* points,
                                                            float size);
    // The first of those boundaries; null when there is none.
    static engine::PointArray* getPolygonOutlineFromBlock(const engine::PointArray* points,
                                                          float size);

    // Colours as 0xRRGGBB. 1 when the brightness and the colour difference of the two colours
    // both reach their thresholds, -1 when neither does, 0 otherwise.
    static int getContrastMatchForColor(int color, int other, int brightnessThreshold,
                                        int differenceThreshold);
    // Whichever candidate stands out better against the colour, the first when in doubt.
    static int getBetterContrastForColor(int color, int first, int second);
    // The colour faded towards white: opacity 255 (or 1) keeps it, 0 gives white.
    static engine::Color3B getColorWithOpacity(const engine::Color3B& color, int opacity);
    static engine::Color4F getColorWithOpacity(const engine::Color4F& color, float opacity);
    // Each channel moved by fraction of the way towards black (darker) or white.
    static int getGradientForColor(int color, float fraction, bool darker);

    // One texture holding a slot of cellSize per value: the numbers first .. first + count - 1,
    // or the elements of values (strings as they are, integers in decimal, anything else an empty
    // slot). The font's name and size are given; the rest comes from definition, or when null
    // centred white text. Null (and logged) when the texture cannot be made. Find a value's slot
    // with getValuesSlotRect. With shown, a range's numbers whose index it marks false (or lies
    // beyond) are left out: their slots stay empty, the others where they would be.
    static engine::Texture* textureForValues(const engine::ObjectArray* values,
                                             const engine::Size& cellSize,
                                             std::string_view fontName, float fontSize,
                                             const engine::FontSpec* definition);
    static engine::Texture* textureForValuesRange(int first, int count,
                                                  const engine::Size& cellSize,
                                                  std::string_view fontName, float fontSize,
                                                  const engine::FontSpec* definition,
                                                  const std::vector<bool>* shown = nullptr);
    // Slot index of a strip of count slots of cellSize, as a texture rectangle (points from the
    // texture's top-left corner, the size of a cell). Slots lie side by side, in further rows
    // when one row would be wider than a texture can be. Zero outside the strip.
    static engine::Rect getValuesSlotRect(int count, const engine::Size& cellSize, int index);

    // Textures of pictures the host draws (autoreleased); null when it drew none. Sizes are whole
    // pixels, truncated.
    static engine::Texture* textureTextInRect(std::string_view text, std::string_view fontName,
                                              int a, engine::TextAlignment alignment, int b, int c,
                                              const engine::Color4F& colour1,
                                              const engine::Color4F& colour2);
    static engine::Texture* textureTextCenteredInRect(std::string_view text,
                                                      std::string_view fontName, int a, int b,
                                                      const engine::Color4F& fillColour,
                                                      const engine::Color4F& strokeColour, int c);
    static engine::Texture* textureRoundedRect(float cornerRadiusX, float cornerRadiusY,
                                               float width, float height,
                                               const engine::Color4F& fillColour,
                                               const engine::Color4F& strokeColour,
                                               float strokeWidth);
    static engine::Texture* textureRoundedRectAlt(float cornerRadiusX, float cornerRadiusY,
                                                  float width, float height,
                                                  const engine::Color4F& fillColour,
                                                  const engine::Color4F& strokeColour,
                                                  float strokeWidth);
    static engine::Texture* textureCircleInRect(float radius, float width, float height,
                                                const engine::Color4F& fillColour,
                                                const engine::Color4F& strokeColour,
                                                float strokeWidth);
    static engine::Texture* textureCircleGradientInRect(float radius, float width, float height,
                                                        const engine::Color4F& colour1,
                                                        const engine::Color4F& colour2,
                                                        float strokeWidth);
    static engine::Texture* textureXInRect(float a, float width, float height,
                                           const engine::Color4F& colour, float strokeWidth);
    static engine::Texture* textureStarInRect(float width, float height,
                                              const engine::Color4F& colour);
    static engine::Texture* textureLineInRect(const engine::Size& size, const engine::Point& start,
                                              const engine::Point& end, float strokeWidth,
                                              const engine::Color4F& colour);
    static engine::Texture* textureLineInRectAlt(const engine::Size& size,
                                                 const engine::Point& start,
                                                 const engine::Point& end, float strokeWidth,
                                                 const engine::Color4F& colour);
    static engine::Texture* textureFromDrawable(std::string_view resourceName, bool flag);

private:
    static float zoomFactor_;
};
