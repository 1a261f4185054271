/*
 * Shows a puzzle on a real board with no device and plays a user's fingers on it. The constructor
 * prepares the process-wide stage, colours and settings, and sets paint as the host's handler, so
 * a bitmap request is answered while the host call is still running. The open methods write a
 * puzzle file and pass on to show, which loads it, builds a screen and draws the first frames.
 * Gestures feed touches to the stage in window points and draw frames between them, with time
 * moving only when the fixture's virtual clock is advanced. The destructor undoes the shared state
 * while the fixture is still alive.
 */
#include "tests/support/gui/BoardHarness.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/UserDefaults.h"
#include "engine/stage/Stage.h"
#include "generic/gui/FamilyBackground.h"
#include "generic/puzzle/BitmapDC.h"
#include "generic/puzzle/FamilyColors.h"
#include "generic/puzzle/HostInterface.h"
#include "generic/puzzle/VTAppUtils.h"
#include "tests/support/stage/HeadlessContext.h"

using engine::Point;
using engine::Stage;

namespace testing_support {

namespace {

constexpr uint32_t kFamilyColor = 0xAF5689FF;
constexpr uint32_t kFamilyColorMid = 0xEDD9E4FF;
constexpr double kTapSeconds = 0.05;
constexpr int kDrawableSide = 48;
// In window points. twoFingerPan puts its fingers this far apart, while pinch starts each finger
// this far from the centre.
constexpr float kFingerSpread = 40;
constexpr int kFirstFinger = 1;
constexpr int kSecondFinger = 2;

// A recorded argument is text, so it is parsed back here. An index past the end gives 0; text that
// does not start with a number makes std::stof throw.
float number(const HostCall& call, size_t index) {
    return index < call.arguments.size() ? std::stof(call.arguments[index]) : 0;
}

// Premultiplied RGBA rows from the top, each pixel the colour the shade gives its centre.
template <class Shade>
void reply(int width, int height, Shade shade) {
    std::vector<uint8_t> pixels;
    pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The half offsets sample the middle of the pixel: pixel (0, 0) is judged at (0.5,
            // 0.5).
            const std::optional<engine::Color4F> c = shade(Point(x + 0.5f, y + 0.5f));
            // No colour from the shade means a fully transparent pixel.
            const engine::Color4F colour = c.value_or(engine::Color4F(0, 0, 0, 0));
            for (float channel :
                 {colour.r * colour.a, colour.g * colour.a, colour.b * colour.a, colour.a}) {
                // Rounds to the nearest byte: a white pixel with alpha 0.5 gives 127.5, stored as
                // 128, in all four channels. Channels must lie between 0 and 1 to fit the byte.
                pixels.push_back(static_cast<uint8_t>(std::lround(channel * 255)));
            }
        }
    }
    nativeInitBitmapDC(width, height, pixels.data(), pixels.size());
}

// The colour a call passes from argument `first` on: alpha, red, green, blue.
engine::Color4F colourAt(const HostCall& call, size_t first) {
    // The recording host writes alpha first, but Color4F takes it last, hence the shifted indices.
    return engine::Color4F(number(call, first + 1), number(call, first + 2),
                           number(call, first + 3), number(call, first));
}

// Runs inside the host call that asked for the picture. Methods not named here, such as the text
// bitmaps, are recorded but get no pixels.
void paint(const HostCall& call) {
    namespace methods = host_interface;
    if (call.method == methods::kCreateCircleBitmapFillStroke.name) {
        // The arguments are radius, width, height, then the fill at 3 to 6. The stroke that
        // follows is not drawn.
        const float radius = number(call, 0);
        const int width = static_cast<int>(number(call, 1));
        const int height = static_cast<int>(number(call, 2));
        const engine::Color4F fill = colourAt(call, 3);
        const Point centre(width / 2.0f, height / 2.0f);
        reply(width, height, [&](const Point& p) -> std::optional<engine::Color4F> {
            // For a 4 x 4 picture of radius 2, the corner pixel centre is about 2.12 from (2, 2)
            // and stays clear, while (1.5, 0.5) is about 1.58 away and is filled.
            if (p.distance(centre) > radius) {
                return std::nullopt;
            }
            return fill;
        });
    } else if (call.method == methods::kCreateRoundedRectBitmapFillStroke.name) {
        // Two corner radii come first, so the size is at 2 and 3 and the fill starts at 4. The
        // whole rectangle is filled, corners included.
        const engine::Color4F fill = colourAt(call, 4);
        reply(static_cast<int>(number(call, 2)), static_cast<int>(number(call, 3)),
              [&](const Point&) { return std::optional<engine::Color4F>(fill); });
    } else if (call.method == methods::kCreateDrawableBitmap.name) {
        reply(kDrawableSide, kDrawableSide, [](const Point&) {
            return std::optional<engine::Color4F>(engine::Color4F(1, 1, 1, 1));
        });
    }
}

}  // namespace

// The fixture is a member, so its recording host, clock and folder are already in place when this
// body runs.
BoardHarness::BoardHarness(const BoardSettings& settings) {
    const engine::Size window(kBoardWindowWidth, kBoardWindowHeight);
    // Set before any board is made, because a board's bitmap requests are answered only through
    // this handler.
    host().onCall = paint;
    // The colours the product's application would publish.
    FamilyColors::publish(FamilyColors{kFamilyColor, kFamilyColorMid});
    // A classic phone: at density 2 this window would leave the solved overlay no room.
    host().density = 1;
    HeadlessContext::surface()->setFrameSize(window);
    Stage& stage = Stage::getInstance();
    stage.setSurface(HeadlessContext::surface());
    // The design size equals the window and the content scale is 1, so one point is one pixel and
    // the touch and pixel helpers agree on distances.
    stage.setDesignResolutionSize(window, engine::ResolutionPolicy::ExactFit);
    stage.setContentScaleFactor(1);
    applySettings(settings);
}

BoardHarness::~BoardHarness() {
    // Delayed calls hold the board; they go first, then the scene.
    for (int tag : {VTRgnGuiBoard::kRulersDisplayTimer, VTRgnGuiBoard::kChangedCellsTimer,
                    VTRgnGuiBoard::kDataRefreshTimer}) {
        VTAppUtils::cancelPerformSelector(tag);
    }
    Stage& stage = Stage::getInstance();
    stage.end();
    // Released here rather than with the members, so that the board and screen go before the stage
    // loses its surface and the colours are withdrawn.
    board_.reset();
    screen_.reset();
    stage.setSurface(nullptr);
    FamilyColors::publish(std::nullopt);
}

// Writes all four keys every time, so nothing set by an earlier harness carries over. The defaults
// are shared by the process, not owned by this harness.
void BoardHarness::applySettings(const BoardSettings& settings) {
    engine::UserDefaults& defaults = engine::UserDefaults::shared();
    defaults.setBoolForKey("Settings-PrecisionCursor", settings.precisionCursor);
    defaults.setBoolForKey("Settings-MarkBlankCells", settings.markBlankCells);
    defaults.setBoolForKey("Settings-ShowErrors", settings.showErrors);
    defaults.setBoolForKey("CursorTipWasShown", settings.cursorTipShown);
}

VTRgnGuiBoard* BoardHarness::open(const PuzzleSpec& spec) {
    fixture_.putPuzzle(spec);
    return show(spec.puzzleId());
}

VTRgnGuiBoard* BoardHarness::openText(const std::string& puzzleId, const std::string& cafXml) {
    fixture_.putPuzzleText(puzzleId, cafXml);
    return show(puzzleId);
}

// As the application: the background layer below, the board above, on a screen of their own.
VTRgnGuiBoard* BoardHarness::show(const std::string& puzzleId) {
    // The old board is still alive while the next puzzle loads; it must stop observing first, or
    // it could react to notifications about a model it was not built for.
    if (board_) {
        board_->removeAllObservers();
    }
    fixture_.load(puzzleId);
    screen_.reset(engine::Screen::create());
    // Order -1 keeps the background beneath the board, which is added at 0.
    screen_->addChild(createFamilyBackgroundLayer(kFamilyColorMid), -1, -1);
    board_.reset(VTRgnGuiBoard::create());
    // Without a board the screen still runs with its background alone, and the caller gets null.
    if (board_) {
        screen_->addChild(board_.get(), 0, 0);
    }
    Stage::getInstance().runWithScreen(screen_.get());
    // One frame switches to the screen, the next lays the board out.
    frames(3);
    return board_.get();
}

void BoardHarness::frames(int count) {
    const double interval = Stage::getInstance().getAnimationInterval();
    for (int i = 0; i < count; ++i) {
        // The clock moves before the draw, so the frame sees one full interval gone by.
        fixture_.clock().advance(interval);
        Stage::getInstance().drawFrame();
    }
}

void BoardHarness::wait(double seconds) {
    const double interval = Stage::getInstance().getAnimationInterval();
    // Rounds up so that the wait is never cut short: at 60 frames a second, 0.04 s is 2.4
    // intervals and draws 3 frames.
    frames(static_cast<int>(std::ceil(seconds / interval)));
}

void BoardHarness::down(int id, const Point& window) {
    Stage::getInstance().handleTouchBegan(id, window);
}

void BoardHarness::move(int id, const Point& window) {
    Stage::getInstance().handleTouchMoved(id, window);
}

void BoardHarness::up(int id, const Point& window) {
    Stage::getInstance().handleTouchEnded(id, window);
}

void BoardHarness::cancel(int id, const Point& window) {
    Stage::getInstance().handleTouchCancelled(id, window);
}

void BoardHarness::tap(const Point& window) {
    down(kFirstFinger, window);
    // Only the clock moves between the two touches; no frame is drawn until the finger is up.
    fixture_.clock().advance(kTapSeconds);
    up(kFirstFinger, window);
    frames(1);
}

void BoardHarness::drag(const Point& from, const Point& to, int steps) {
    down(kFirstFinger, from);
    frames(1);
    for (int step = 1; step <= steps; ++step) {
        // Each position is worked out from the start, so rounding does not build up. With 8 steps
        // the first move covers an eighth of the way and the last lands on the end point. With 0
        // steps there are no moves, only the lift at the end.
        move(kFirstFinger, from + (to - from) * (static_cast<float>(step) / steps));
        frames(1);
    }
    up(kFirstFinger, to);
    frames(1);
}

void BoardHarness::twoFingerPan(const Point& from, const Point& offset, int steps) {
    const Point spread(kFingerSpread / 2, 0);
    down(kFirstFinger, from - spread);
    // Both fingers are down before the next frame, so the board never gets a frame with only one
    // of them.
    down(kSecondFinger, from + spread);
    frames(1);
    for (int step = 1; step <= steps; ++step) {
        const Point moved = from + offset * (static_cast<float>(step) / steps);
        move(kFirstFinger, moved - spread);
        move(kSecondFinger, moved + spread);
        frames(1);
    }
    up(kSecondFinger, from + offset + spread);
    up(kFirstFinger, from + offset - spread);
    frames(1);
}

void BoardHarness::pinch(const Point& centre, float factor, int steps) {
    const float half = kFingerSpread;
    down(kFirstFinger, centre - Point(half, 0));
    down(kSecondFinger, centre + Point(half, 0));
    frames(1);
    for (int step = 1; step <= steps; ++step) {
        // The reach grows evenly from half to half * factor. With factor 2 and 8 steps, step 4
        // gives 40 * 1.5 = 60 and step 8 gives 80; a factor below 1 draws the fingers together.
        const float reach = half * (1 + (factor - 1) * static_cast<float>(step) / steps);
        move(kFirstFinger, centre - Point(reach, 0));
        move(kSecondFinger, centre + Point(reach, 0));
        frames(1);
    }
    up(kSecondFinger, centre + Point(half * factor, 0));
    up(kFirstFinger, centre - Point(half * factor, 0));
    frames(1);
}

Point BoardHarness::windowPoint(const Point& boardPoint) const {
    const Point world = board_->convertToWorldSpace(boardPoint);
    // World y grows upwards and window y downwards: in a window 480 high, world y 100 is window y
    // 380. Needs an open board, as do the other point helpers.
    return Point(world.x, Stage::getInstance().getWinSize().height - world.y);
}

Point BoardHarness::cellPoint(int row, int col) const {
    engine::RefPtr<VTGenModelPosition> position(VTGenModelPosition::create(row, col));
    return windowPoint(board_->getCursorCenterByPosition(position.get()));
}

Point BoardHarness::pixelPoint(const Point& boardPoint) const {
    const Point world = board_->convertToWorldSpace(boardPoint);
    const float scale = Stage::getInstance().getContentScaleFactor();
    // No flip here: frame pixels and world points both count from the bottom left, so only the
    // scale is applied.
    return world * scale;
}

engine::RefPtr<engine::Image> BoardHarness::capture() {
    // Draws first so that the picture shows the current state. This also moves the clock on by one
    // interval.
    frames(1);
    return HeadlessContext::readFrame();
}

engine::Pixel BoardHarness::pixelAt(const engine::Image& frame, const Point& boardPoint) const {
    const Point p = pixelPoint(boardPoint);
    // Floor, not a plain cast, keeps a point just outside the frame outside: -0.5 becomes -1,
    // where a cast would give 0. The qualified name reaches the free function that this method
    // hides.
    return testing_support::pixelAt(frame, static_cast<int>(std::floor(p.x)),
                                    static_cast<int>(std::floor(p.y)));
}

unsigned BoardHarness::drawCalls() const {
    return Stage::getInstance().getDrawCallCount();
}

}  // namespace testing_support
