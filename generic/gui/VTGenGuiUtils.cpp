/*
 * Gives the puzzle's views their shared geometry, colour arithmetic and textures. Paths become
 * strips or closed outlines, and groups of grid squares become boundaries by cancelling shared
 * edges and walking along the rest. Number strips draw many texts into one texture. The same
 * layout function places the texts and later answers where a slot lies, so both sides must use the
 * same count and cell size. The remaining textures come from pictures the host draws. Both kinds
 * of texture are registered together with their source image.
 */
#include "generic/gui/VTGenGuiUtils.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/IntegerObject.h"
#include "engine/base/RefPtr.h"
#include "engine/base/StringObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderState.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/TextureRegistry.h"
#include "engine/stage/Stage.h"
#include "generic/gui/VTGenGuiDrawing.h"
#include "generic/gui/VTGenGuiImage.h"
#include "generic/model/VTGenModelIntSet.h"
#include "generic/puzzle/VTAppUtils.h"

using engine::Color3B;
using engine::Color4F;
using engine::ObjectArray;
using engine::Point;
using engine::PointArray;
using engine::Rect;
using engine::RefPtr;
using engine::Size;
using engine::Texture;

// Zero means not computed yet, and getZoomFactor() fills it on first use.
float VTGenGuiUtils::zoomFactor_ = 0;

namespace {

// The window widths at which the zoom factor is 1.
constexpr float kPhoneReferenceWidth = 320;
constexpr float kTabletLandscapeReferenceWidth = 1024;
constexpr float kTabletPortraitReferenceWidth = 768;

// The visibility thresholds of getBetterContrastForColor.
constexpr int kContrastBrightnessThreshold = 125;
// Compared with the sum of the three channel differences, which can reach 765.
constexpr int kContrastDifferenceThreshold = 500;

// Truncated toward zero; what no int can hold is 0.
int truncatedToInt(float value) {
    // INT_MAX rounds up to 2^31 as a float: the first value no int holds.
    return value > static_cast<float>(INT_MIN) && value < static_cast<float>(INT_MAX)
               ? static_cast<int>(value)
               : 0;
}

// ---- Colours ----

struct Rgb {
    // Plain ints, so a calculation may leave the range 0 to 255 until packed() clamps it.
    int r, g, b;
};

// Reads red from bits 16 to 23, green from 8 to 15 and blue from 0 to 7, ignoring higher bits:
// 0xFF8040 gives 255, 128 and 64.
Rgb channels(int color) {
    return {(color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF};
}

// Each channel is clamped before shifting, since a value above 255 or below 0 would spill into its
// neighbours.
int packed(const Rgb& rgb) {
    const auto byte = [](int c) { return std::clamp(c, 0, 255); };
    return (byte(rgb.r) << 16) | (byte(rgb.g) << 8) | byte(rgb.b);
}

// The colour-visibility brightness, in integer arithmetic.
int brightness(const Rgb& rgb) {
    // The weights add up to 1000, so the result stays within 0 to 255. Pure red gives 255 * 299 /
    // 1000, cut to 76.
    return (rgb.r * 299 + rgb.g * 587 + rgb.b * 114) / 1000;
}

// ---- Paths ----

// A side pair of the strip around point p: offsets in units of half the width.
struct PairOffsets {
    Point first;
    Point second;
};

// The first point lies to the left of the direction of travel, with y pointing up, and gets an
// even index, while the right one gets an odd index. getPolygonOutlineFromPath() separates the
// sides by this order.
void addPair(PointArray* strip, const Point& p, float h, const PairOffsets& offsets) {
    strip->addPoint(p + offsets.first * h);
    strip->addPoint(p + offsets.second * h);
}

// Works out the direction from the first two points and moves the pair back by half the width, so
// the strip begins before the path does. The last case covers a path going down and also two equal
// points.
PairOffsets firstPair(const Point& p0, const Point& p1) {
    if (p0.x < p1.x) {
        return {{-1, 1}, {-1, -1}};
    }
    if (p0.x > p1.x) {
        return {{1, -1}, {1, 1}};
    }
    if (p0.y < p1.y) {
        return {{-1, -1}, {1, -1}};
    }
    return {{1, 1}, {-1, 1}};
}

// Gives the two corners of a bend from the direction into b and the side on which c lies. The path
// is expected to run parallel to the axes, with x compared first. For (0,0), (10,0), (10,10) and
// half width 1, the pair at the bend is (9,1) and (11,-1). On a straight run the pair is slanted,
// but its points still lie on the two edges of the strip.
PairOffsets innerPair(const Point& a, const Point& b, const Point& c) {
    if (a.x < b.x) {
        return b.y > c.y ? PairOffsets{{1, 1}, {-1, -1}} : PairOffsets{{-1, 1}, {1, -1}};
    }
    if (a.x > b.x) {
        return b.y < c.y ? PairOffsets{{-1, -1}, {1, 1}} : PairOffsets{{1, -1}, {-1, 1}};
    }
    if (a.y < b.y) {
        return b.x < c.x ? PairOffsets{{-1, 1}, {1, -1}} : PairOffsets{{-1, -1}, {1, 1}};
    }
    return b.x <= c.x ? PairOffsets{{1, 1}, {-1, -1}} : PairOffsets{{1, -1}, {-1, 1}};
}

// Mirrors firstPair() and moves the pair past the end by half the width. For two equal points it
// gives the lower corners where firstPair() gives the upper ones, so a path of one point becomes a
// square.
PairOffsets lastPair(const Point& m, const Point& l) {
    if (l.x < m.x) {
        return {{-1, -1}, {-1, 1}};
    }
    if (l.x > m.x) {
        return {{1, 1}, {1, -1}};
    }
    if (l.y > m.y) {
        return {{-1, 1}, {1, 1}};
    }
    return {{1, -1}, {-1, -1}};
}

// ---- Outlines of grid squares ----

// Unit edges of one orientation: for each line (a y for horizontal edges, an x for vertical
// ones) the set of the edges' lower ends along it. Empty sets are dropped with their key.
class EdgeTable {
public:
    // An edge added a second time disappears. Two neighbouring squares both add the edge between
    // them, so what remains is the boundary. A set newly made by edges() gets its value at once,
    // so no empty set stays behind.
    void toggle(int line, int start) {
        VTGenModelIntSet* set = edges(line);
        if (set->containsValue(start)) {
            remove(line, start);
        } else {
            set->addValue(start);
        }
    }
    bool contains(int line, int start) const {
        // Looks the line up without operator[], which would insert an empty entry and spoil
        // lineCount() and lastLine().
        auto found = lines_.find(line);
        return found != lines_.end() && found->second->containsValue(start);
    }
    void remove(int line, int start) {
        auto found = lines_.find(line);
        if (found == lines_.end()) {
            return;
        }
        found->second->removeValue(start);
        // The key must go with its last edge, because lineCount() decides whether a boundary is
        // left and lastLine() where the next walk starts.
        if (found->second->count() == 0) {
            lines_.erase(found);
        }
    }
    size_t lineCount() const { return lines_.size(); }
    // The top line and the leftmost edge start on it.
    int lastLine() const { return lines_.rbegin()->first; }
    // The line must exist: at() throws for a missing key.
    int firstStartOnLine(int line) const { return *lines_.at(line)->begin(); }

private:
    VTGenModelIntSet* edges(int line) {
        RefPtr<VTGenModelIntSet>& set = lines_[line];
        if (!set) {
            set.reset(VTGenModelIntSet::create());
        }
        return set.get();
    }

    std::map<int, RefPtr<VTGenModelIntSet>> lines_;
};

enum class Step { Up, Right, Down, Left, None };

struct GridEdges {
    EdgeTable horizontal;  // by y, holding left x
    EdgeTable vertical;    // by x, holding lower y
    int size = 0;

    // Takes the first remaining edge from (x, y) in the order up, right, down, left, never
    // straight back; moves the point along it.
    Step follow(int& x, int& y, Step previous) {
        // An edge is stored under its lower end, so going up looks at y and going down at y -
        // size, and likewise for right and left. Taking an edge removes it, so none is walked
        // twice and the walk must come to an end.
        if (previous != Step::Down && vertical.contains(x, y)) {
            vertical.remove(x, y);
            y += size;
            return Step::Up;
        }
        if (previous != Step::Left && horizontal.contains(y, x)) {
            horizontal.remove(y, x);
            x += size;
            return Step::Right;
        }
        if (previous != Step::Up && vertical.contains(x, y - size)) {
            vertical.remove(x, y - size);
            y -= size;
            return Step::Down;
        }
        if (previous != Step::Right && horizontal.contains(y, x - size)) {
            horizontal.remove(y, x - size);
            x -= size;
            return Step::Left;
        }
        return Step::None;
    }
};

// Takes each point as the lower-left corner of a square, cut to whole numbers. With size 10,
// squares at (0,0) and (10,0) both toggle the vertical edge at x 10, which vanishes and leaves six
// edges. A square listed twice cancels itself entirely.
GridEdges collectBoundaryEdges(const PointArray* points, int size) {
    GridEdges grid;
    grid.size = size;
    for (const Point& corner : points->getPoints()) {
        const int x = static_cast<int>(corner.x);
        const int y = static_cast<int>(corner.y);
        grid.horizontal.toggle(y, x);
        grid.horizontal.toggle(y + size, x);
        grid.vertical.toggle(x, y);
        grid.vertical.toggle(x + size, y);
    }
    return grid;
}

// One boundary from its top-left corner, corners only. Shared edges cancel in pairs, so every
// corner keeps an even number of edges and the walk can only end where it started.
PointArray* walkBoundary(GridEdges& grid) {
    // Needs a horizontal edge to be left. The topmost line is chosen, and its leftmost edge leads
    // right, so the walk begins by going right.
    const int startY = grid.horizontal.lastLine();
    const int startX = grid.horizontal.firstStartOnLine(startY);
    PointArray* outline = PointArray::create();
    outline->addPoint(Point(startX, startY));
    int x = startX;
    int y = startY;
    Step previous = Step::Down;
    for (Step step; (step = grid.follow(x, y, previous)) != Step::None; previous = step) {
        // A step in the same direction makes the last point a mere point on a line, so it is
        // dropped. This happens before the test for the start, so the final straight run is
        // cleaned up too. The two squares of size 10 above give (0,10), (20,10), (20,0) and (0,0),
        // without repeating the start.
        if (step == previous) {
            outline->removeLastPoint();
        }
        if (x == startX && y == startY) {
            break;
        }
        outline->addPoint(Point(x, y));
    }
    return outline;
}

// ---- Number strips ----

// Slots of whole points, side by side in rows of columns.
struct StripLayout {
    // Sizes are in points. renderStrip() turns them into pixels.
    int columns = 0;
    int slotWidth = 0;
    int slotHeight = 0;
    int width = 0;
    int height = 0;

    // Counts along a row first and then goes to the next: with 4 columns and slots of 10 x 20,
    // index 6 lies at (20,20).
    Point slotOrigin(int index) const {
        return Point(static_cast<float>((index % columns) * slotWidth),
                     static_cast<float>((index / columns) * slotHeight));
    }
};

// One row when it fits the driver's texture limit (or the limit is not known), else as many
// slots per row as fit.
std::optional<StripLayout> layoutStrip(int count, const Size& cellSize) {
    // Slots are rounded up to whole points, so a cell never exceeds its slot. Doubles keep the
    // products below from overflowing an int.
    const double slotWidth = std::ceil(cellSize.width);
    const double slotHeight = std::ceil(cellSize.height);
    // Written as a negated test so that a cell size that is not a number is refused as well.
    if (count <= 0 || !(slotWidth >= 1 && slotHeight >= 1)) {
        return std::nullopt;
    }
    const double limit = Texture::getMaxTextureSize();
    const double scale = engine::RenderState::shared().getContentScaleFactor();
    // The limit is in pixels, so points are scaled and rounded up in the same way as the strip's
    // pixel size is later.
    const auto fits = [&](double points) {
        return limit <= 0 || std::ceil(points * scale) <= limit;
    };
    int columns = count;
    if (!fits(slotWidth * count)) {
        // With a limit of 4096, scale 2 and 100 slots of 30 points, one row would need 6000
        // pixels. The division gives 68 columns, or 4080 pixels, and so two rows. The loop below
        // corrects what rounding may have let through, and one column always remains.
        columns = std::max(1, static_cast<int>(std::floor(limit / scale / slotWidth)));
        while (columns > 1 && !fits(slotWidth * columns)) {
            --columns;
        }
    }
    const double width = slotWidth * columns;
    // Rounds the number of rows up, so a partly filled last row gets its full height.
    const double height = slotHeight * ((count + columns - 1) / columns);
    // Must be checked before the casts below, as converting a double too large for an int is
    // undefined.
    if (width > INT_MAX || height > INT_MAX) {
        return std::nullopt;
    }
    return StripLayout{columns, static_cast<int>(slotWidth), static_cast<int>(slotHeight),
                       static_cast<int>(width), static_cast<int>(height)};
}

engine::FontSpec stripFont(const Size& cellSize, std::string_view fontName, float fontSize,
                           const engine::FontSpec* definition) {
    engine::FontSpec font;
    if (definition) {
        // A given definition supplies the remaining style, alignment included, while name, size
        // and dimensions are replaced below.
        font = *definition;
    } else {
        font.alignment = engine::TextAlignment::Center;
        font.verticalAlignment = engine::VerticalTextAlignment::Center;
    }
    font.fontName = std::string(fontName);
    font.fontSize = truncatedToInt(fontSize);
    // The text is laid out in the cell itself and not in the rounded slot, which matches the size
    // getValuesSlotRect() returns.
    font.dimensions = cellSize;
    return font;
}

// Draws the text of each slot (none for an empty one) into one picture, made a texture once: a
// large board's clue strip holds hundreds of numbers, and a texture and a draw for each of them
// would cost the driver far more than the strip itself. The slots lie on whole pixels, so each
// text lands as a texel-for-pixel sprite of it would.
Texture* renderStrip(int count, const Size& cellSize, const engine::FontSpec& font,
                     const std::function<std::optional<std::string>(int)>& textOfSlot) {
    const std::optional<StripLayout> layout = layoutStrip(count, cellSize);
    if (!layout) {
        engine::log(engine::LogPriority::Error, VTAppUtils::getLogTag(),
                    "VTGenGuiUtils: no strip of %d slots of %g x %g", count, cellSize.width,
                    cellSize.height);
        return nullptr;
    }
    const float scale = engine::RenderState::shared().getContentScaleFactor();
    const auto pixels = [scale](float points) {
        return static_cast<int>(std::ceil(points * scale));
    };
    const int width = pixels(static_cast<float>(layout->width));
    const int height = pixels(static_cast<float>(layout->height));
    // Four zero bytes per pixel give a fully transparent picture, so slots without text stay
    // clear. The product is formed in size_t, where an int could overflow.
    const std::vector<uint8_t> clear(static_cast<size_t>(width) * static_cast<size_t>(height) * 4,
                                     0);
    RefPtr<engine::Image> strip(
        engine::Image::createWithRawData(clear.data(), width, height, true));
    for (int i = 0; i < count; ++i) {
        const std::optional<std::string> text = textOfSlot(i);
        // A slot without text yields no image and is skipped, but keeps its place, so the
        // positions of the later ones do not depend on it.
        RefPtr<engine::Image> glyphs(text ? engine::TextRasterizer::rasterize(*text, font, scale)
                                          : nullptr);
        if (glyphs) {
            const Point origin = layout->slotOrigin(i);
            strip->drawImage(*glyphs, static_cast<int>(std::lround(origin.x * scale)),
                             static_cast<int>(std::lround(origin.y * scale)));
        }
    }
    Texture* texture = Texture::createWithImage(strip.get());
    // The source image is registered only with a texture that was really created. Otherwise the
    // caller gets null.
    if (texture) {
        engine::TextureRegistry::shared().registerImage(texture, strip.get());
    }
    return texture;
}

// ---- Host-drawn pictures ----

// A texture of the image that draw initialises, which rebuilds it after a context loss.
template <class Draw>
Texture* textureOfHostImage(Draw draw) {
    auto image = RefPtr<VTGenGuiImage>::adopt(engine::newObject<VTGenGuiImage>());
    // A picture the host did not deliver ends as a null texture, so callers of the functions below
    // must expect one.
    if (!draw(*image)) {
        return nullptr;
    }
    Texture* texture = Texture::createWithImage(image.get());
    if (texture) {
        engine::TextureRegistry::shared().registerImage(texture, image.get());
    }
    return texture;
}

}  // namespace

// ---- Geometry ----

float VTGenGuiUtils::getZoomFactor() {
    // The factor is computed from the window at the first call and then reused, so a later change
    // of the window size does not alter it here.
    if (zoomFactor_ == 0) {
        zoomFactor_ = computeZoomFactor(engine::Stage::getInstance().getWinSize(),
                                        VTAppUtils::isDeviceTablet());
    }
    return zoomFactor_;
}

float VTGenGuiUtils::computeZoomFactor(const Size& window, bool tablet) {
    float reference = kPhoneReferenceWidth;
    // A tablet has a reference for each orientation, so windows of 2048 x 1536 and 1536 x 2048
    // both give 2. A square window counts as portrait. Other devices use the width of 320 either
    // way, so 640 gives 2.
    if (tablet) {
        reference = window.width > window.height ? kTabletLandscapeReferenceWidth
                                                 : kTabletPortraitReferenceWidth;
    }
    return window.width / reference;
}

Point VTGenGuiUtils::boundPoint(const Point& point, const Rect& rect) {
    return Point(std::max(rect.getMinX(), std::min(point.x, rect.getMaxX())),
                 std::max(rect.getMinY(), std::min(point.y, rect.getMaxY())));
}

bool VTGenGuiUtils::isPointInRect(const Point& point, const Rect& rect) {
    // A point is inside if clamping leaves it where it is, so points on any of the four edges
    // count as inside.
    return boundPoint(point, rect) == point;
}

Point VTGenGuiUtils::outBoundPoint(const Point& point, const Rect& rect) {
    if (!isPointInRect(point, rect)) {
        return point;
    }
    // A point inside moves to the corner of its quarter: in a rectangle from 0 to 10, (3,8)
    // becomes (0,10). A point exactly in the middle goes to the larger side.
    return Point(point.x < rect.getMidX() ? rect.getMinX() : rect.getMaxX(),
                 point.y < rect.getMidY() ? rect.getMinY() : rect.getMaxY());
}

bool VTGenGuiUtils::hitTestNodeWithWorldPos(const engine::SceneNode* node, const Point& worldPoint,
                                            float inset) {
    if (!node) {
        return false;
    }
    const Point local = node->convertToNodeSpace(worldPoint);
    // The inset is in screen points; in the node's space it shrinks with every scale above it.
    float insetX = inset;
    float insetY = inset;
    // Starts with the node itself, because the local point is already in its own space. An inset
    // of 10 under scales 2 and 1.5 becomes about 3.3.
    for (const engine::SceneNode* level = node; level; level = level->getParent()) {
        insetX /= level->getScaleX();
        insetY /= level->getScaleY();
    }
    const Size& size = node->getContentSize();
    // The borders count as hits, and a negative inset makes the area larger than the node.
    return local.x >= insetX && local.x <= size.width - insetX && local.y >= insetY &&
           local.y <= size.height - insetY;
}

PointArray* VTGenGuiUtils::getDottedLinePoints(const Point& from, const Point& to, int count) {
    const std::vector<Point> centres = getDottedLineCentres(from, to, count);
    PointArray* points = PointArray::create(centres.size());
    for (const Point& centre : centres) {
        points->addPoint(centre);
    }
    return points;
}

PointArray* VTGenGuiUtils::getPolygonStripFromPath(const PointArray* path, float width) {
    const size_t count = path ? path->count() : 0;
    // Every path point gives two strip points. A path of one point gives four, as it is both start
    // and end.
    PointArray* strip = PointArray::create(2 * std::max<size_t>(count, 2));
    if (count == 0) {
        return strip;
    }
    const std::vector<Point>& p = path->getPoints();
    const float h = width / 2;
    addPair(strip, p[0], h, firstPair(p[0], p[count > 1 ? 1 : 0]));
    // Runs over the points that have a neighbour on both sides, so paths of one or two points skip
    // it.
    for (size_t i = 1; i + 1 < count; ++i) {
        addPair(strip, p[i], h, innerPair(p[i - 1], p[i], p[i + 1]));
    }
    addPair(strip, p[count - 1], h, lastPair(p[count > 1 ? count - 2 : 0], p[count - 1]));
    return strip;
}

PointArray* VTGenGuiUtils::getPolygonOutlineFromPath(const PointArray* path, float width) {
    PointArray* outline = getPolygonStripFromPath(path, width);
    std::vector<Point> leftSide;
    std::vector<Point> rightSide;
    for (size_t i = 0; i < outline->count(); ++i) {
        (i % 2 == 0 ? leftSide : rightSide).push_back(outline->getPointAtIndex(i));
    }
    // The points were copied out first, so the same array can now be refilled with the result.
    outline->removeAllPoints();
    for (const Point& point : leftSide) {
        outline->addPoint(point);
    }
    // Going back along the right side closes the ring. The path (0,0), (10,0), (10,10) with width
    // 2 gives (-1,1), (9,1), (9,11), (11,11), (11,-1), (-1,-1).
    for (auto point = rightSide.rbegin(); point != rightSide.rend(); ++point) {
        outline->addPoint(*point);
    }
    return outline;
}

ObjectArray* VTGenGuiUtils::getPolygonsOutlineFromGroup(const PointArray* points, float size) {
    ObjectArray* outlines = ObjectArray::create();
    if (!points) {
        return outlines;
    }
    GridEdges grid = collectBoundaryEdges(points, static_cast<int>(size));
    // A closed boundary has at least two lines of each orientation, so one or none means that
    // nothing is left. Each walk uses up its edges. A hole comes out as an outline of its own. A
    // size below 1 is cut to 0, all edges cancel and the result is empty.
    while (grid.horizontal.lineCount() > 1 && grid.vertical.lineCount() > 1) {
        outlines->addObject(walkBoundary(grid));
    }
    return outlines;
}

PointArray* VTGenGuiUtils::getPolygonOutlineFromBlock(const PointArray* points, float size) {
    // Takes the outline that starts highest and leaves out any others, such as holes. The points
    // must give at least one outline.
    return engine::as<PointArray>(getPolygonsOutlineFromGroup(points, size)->objectAtIndex(0));
}

// ---- Colours ----

int VTGenGuiUtils::getContrastMatchForColor(int color, int other, int brightnessThreshold,
                                            int differenceThreshold) {
    const Rgb a = channels(color);
    const Rgb b = channels(other);
    // Two tests count: the difference in brightness and the sum of the channel differences. With
    // thresholds 125 and 500, blue on white passes both (226 and 510) and gives 1, green on white
    // passes only the second (106 and 510) and gives 0, and red on black passes neither (76 and
    // 255) and gives -1.
    const bool bright = std::abs(brightness(a) - brightness(b)) >= brightnessThreshold;
    const bool different =
        std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) >= differenceThreshold;
    if (bright && different) {
        return 1;
    }
    return bright || different ? 0 : -1;
}

int VTGenGuiUtils::getBetterContrastForColor(int color, int first, int second) {
    const int firstMatch = getContrastMatchForColor(color, first, kContrastBrightnessThreshold,
                                                    kContrastDifferenceThreshold);
    // The first colour has priority: if it passes both tests, the second is not examined.
    // Otherwise the second must do strictly better, so a tie keeps the first.
    if (firstMatch == 1) {
        return first;
    }
    const int secondMatch = getContrastMatchForColor(color, second, kContrastBrightnessThreshold,
                                                     kContrastDifferenceThreshold);
    return secondMatch == 1 || firstMatch < secondMatch ? second : first;
}

Color3B VTGenGuiUtils::getColorWithOpacity(const Color3B& color, int opacity) {
    // Mixes the colour with white, which gives an opaque colour that looks like the given opacity
    // on a white ground. Opacity 51 is a fifth, so a channel of 101 becomes 20.2 + 204, cut to
    // 224. Opacity 0 gives white.
    const float a = std::clamp(static_cast<float>(opacity) / 255.0f, 0.0f, 1.0f);
    const auto fade = [a](uint8_t c) {
        return static_cast<uint8_t>((static_cast<float>(c) / 255.0f * a + (1 - a)) * 255.0f);
    };
    return Color3B(fade(color.r), fade(color.g), fade(color.b));
}

Color4F VTGenGuiUtils::getColorWithOpacity(const Color4F& color, float opacity) {
    // The same mix with white for channels from 0 to 1. The colour's own alpha is not used, and
    // the result has alpha 1.
    const float a = std::clamp(opacity, 0.0f, 1.0f);
    const auto fade = [a](float c) { return c * a + (1 - a); };
    return Color4F(fade(color.r), fade(color.g), fade(color.b), 1);
}

int VTGenGuiUtils::getGradientForColor(int color, float fraction, bool darker) {
    // Moves a channel by the fraction of its distance to black or white: 100 with 0.25 becomes 75
    // when darker and 138 when lighter. A fraction beyond 1 overshoots, and packed() clamps the
    // result.
    const auto shift = [fraction, darker](int c) {
        return static_cast<int>(darker ? c - c * fraction : c + (255 - c) * fraction);
    };
    const Rgb rgb = channels(color);
    return packed({shift(rgb.r), shift(rgb.g), shift(rgb.b)});
}

// ---- Number strips ----

Texture* VTGenGuiUtils::textureForValues(const ObjectArray* values, const Size& cellSize,
                                         std::string_view fontName, float fontSize,
                                         const engine::FontSpec* definition) {
    // A null array counts as empty, for which renderStrip() logs an error and returns null.
    const int count = values ? static_cast<int>(values->count()) : 0;
    return renderStrip(count, cellSize, stripFont(cellSize, fontName, fontSize, definition),
                       [values](int i) -> std::optional<std::string> {
                           engine::RefObject* value = values->objectAtIndex(i);
                           if (auto* text = engine::as<engine::StringObject>(value)) {
                               return text->getString();
                           }
                           if (auto* number = engine::as<engine::IntegerObject>(value)) {
                               return std::to_string(number->getValue());
                           }
                           // An object that is neither a string nor an integer leaves its slot
                           // blank, so the slot numbers still match the array indexes.
                           return std::nullopt;
                       });
}

Texture* VTGenGuiUtils::textureForValuesRange(int first, int count, const Size& cellSize,
                                              std::string_view fontName, float fontSize,
                                              const engine::FontSpec* definition,
                                              const std::vector<bool>* shown) {
    return renderStrip(count, cellSize, stripFont(cellSize, fontName, fontSize, definition),
                       [first, shown](int i) -> std::optional<std::string> {
                           const auto index = static_cast<size_t>(i);
                           // Without a list every number is drawn. With one, slots marked false
                           // and those past its end stay blank.
                           if (shown && (index >= shown->size() || !(*shown)[index])) {
                               return std::nullopt;
                           }
                           // Added as long long, since the sum near the largest int would
                           // overflow. With first 5 and count 3 the slots read 5, 6 and 7.
                           return std::to_string(static_cast<long long>(first) + i);
                       });
}

Rect VTGenGuiUtils::getValuesSlotRect(int count, const Size& cellSize, int index) {
    // Repeats the layout of the strip, so count and cell size must be those the texture was made
    // with. With 68 columns of 30 points, index 70 lies at x 60 in the second row.
    const std::optional<StripLayout> layout = layoutStrip(count, cellSize);
    if (!layout || index < 0 || index >= count) {
        return Rect::zero();
    }
    // The size is the cell's own, without the part added when the slot was rounded up. An index
    // outside the strip gives the zero rectangle above.
    return Rect(layout->slotOrigin(index), cellSize);
}

// ---- Host-drawn pictures ----

Texture* VTGenGuiUtils::textureTextInRect(std::string_view text, std::string_view fontName, int a,
                                          engine::TextAlignment alignment, int b, int c,
                                          const Color4F& colour1, const Color4F& colour2) {
    // The lambda may capture by reference because textureOfHostImage() calls it before returning.
    // The functions below depend on the same thing.
    return textureOfHostImage([&](VTGenGuiImage& image) {
        return image.initWithTextInRect(text, fontName, a, alignment, b, c, colour1, colour2);
    });
}

Texture* VTGenGuiUtils::textureTextCenteredInRect(std::string_view text, std::string_view fontName,
                                                  int a, int b, const Color4F& fillColour,
                                                  const Color4F& strokeColour, int c) {
    return textureOfHostImage([&](VTGenGuiImage& image) {
        return image.initWithTextCenteredInRect(text, fontName, a, b, fillColour, strokeColour, c);
    });
}

Texture* VTGenGuiUtils::textureRoundedRect(float cornerRadiusX, float cornerRadiusY, float width,
                                           float height, const Color4F& fillColour,
                                           const Color4F& strokeColour, float strokeWidth) {
    return textureOfHostImage([&](VTGenGuiImage& image) {
        // The picture's size must be whole, so 99.9 becomes 99, and a value no int can hold
        // becomes 0. Radii and stroke width keep their fractions.
        return image.initWithRoundedRect(cornerRadiusX, cornerRadiusY, truncatedToInt(width),
                                         truncatedToInt(height), fillColour, strokeColour,
                                         strokeWidth);
    });
}

Texture* VTGenGuiUtils::textureRoundedRectAlt(float cornerRadiusX, float cornerRadiusY, float width,
                                              float height, const Color4F& fillColour,
                                              const Color4F& strokeColour, float strokeWidth) {
    return textureOfHostImage([&](VTGenGuiImage& image) {
        return image.initWithRoundedRectAlt(cornerRadiusX, cornerRadiusY, truncatedToInt(width),
                                            truncatedToInt(height), fillColour, strokeColour,
                                            strokeWidth);
    });
}

Texture* VTGenGuiUtils::textureCircleInRect(float radius, float width, float height,
                                            const Color4F& fillColour, const Color4F& strokeColour,
                                            float strokeWidth) {
    return textureOfHostImage([&](VTGenGuiImage& image) {
        return image.initWithCircle(radius, truncatedToInt(width), truncatedToInt(height),
                                    fillColour, strokeColour, strokeWidth);
    });
}

Texture* VTGenGuiUtils::textureCircleGradientInRect(float radius, float width, float height,
                                                    const Color4F& colour1, const Color4F& colour2,
                                                    float strokeWidth) {
    return textureOfHostImage([&](VTGenGuiImage& image) {
        return image.initWithCircleGradient(radius, truncatedToInt(width), truncatedToInt(height),
                                            colour1, colour2, strokeWidth);
    });
}

Texture* VTGenGuiUtils::textureXInRect(float a, float width, float height, const Color4F& colour,
                                       float strokeWidth) {
    return textureOfHostImage([&](VTGenGuiImage& image) {
        return image.initWithX(a, truncatedToInt(width), truncatedToInt(height), colour,
                               strokeWidth);
    });
}

Texture* VTGenGuiUtils::textureStarInRect(float width, float height, const Color4F& colour) {
    return textureOfHostImage([&](VTGenGuiImage& image) {
        return image.initWithStar(truncatedToInt(width), truncatedToInt(height), colour);
    });
}

Texture* VTGenGuiUtils::textureLineInRect(const Size& size, const Point& start, const Point& end,
                                          float strokeWidth, const Color4F& colour) {
    return textureOfHostImage([&](VTGenGuiImage& image) {
        // Only the size is cut to whole numbers. The end points stay exact, so the line can lie
        // between pixels.
        return image.initWithLine(truncatedToInt(size.width), truncatedToInt(size.height), start.x,
                                  start.y, end.x, end.y, strokeWidth, colour);
    });
}

Texture* VTGenGuiUtils::textureLineInRectAlt(const Size& size, const Point& start, const Point& end,
                                             float strokeWidth, const Color4F& colour) {
    return textureOfHostImage([&](VTGenGuiImage& image) {
        return image.initWithLineAlt(truncatedToInt(size.width), truncatedToInt(size.height),
                                     start.x, start.y, end.x, end.y, strokeWidth, colour);
    });
}

Texture* VTGenGuiUtils::textureFromDrawable(std::string_view resourceName, bool flag) {
    return textureOfHostImage(
        [&](VTGenGuiImage& image) { return image.initWithDrawable(resourceName, flag); });
}
