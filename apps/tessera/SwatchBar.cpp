/*
 * Keeps a row of colour swatches on the board's scene and maps window points back to colours.
 * update() is made to be called repeatedly: it rebuilds the bar when the scene pointer differs,
 * then moves the selection mark if the selected colour changed. build() and colourAt() share
 * swatchWidth() and kGap, so what is drawn and what is hit agree. A swatch's tag is its colour
 * number, starting at 1.
 */
#include "apps/tessera/SwatchBar.h"

#include "engine/scene/SolidColorLayer.h"
#include "engine/stage/Stage.h"
#include "generic/app/GenericApp.h"
#include "generic/format/VTGenFormatColor.h"
#include "generic/puzzle/VTGenPuzzle.h"
#include "product/app/RgnHostBridge.h"
#include "product/format/VTRgnFormatData.h"

using engine::Color3B;
using engine::Point;
using engine::SolidColorLayer;

namespace {

constexpr int kBarZ = 1000;
constexpr float kGap = 8;
constexpr int kSelectedTag = 1;
constexpr Color3B kBarColour(60, 60, 60);
// The selected swatch's frame: a black ring round it and a white one round that, so that one of
// them stands out against any colour, and both against the bar.
constexpr Color3B kInnerRingColour(0, 0, 0);
constexpr Color3B kOuterRingColour(255, 255, 255);
constexpr float kRingWidth = 3;

const engine::ObjectArray* paletteColours() {
    VTGenPuzzle* puzzle = VTGenPuzzle::mainPuzzle();
    auto* data = puzzle ? engine::as<VTRgnFormatData>(puzzle->getData()) : nullptr;
    return data ? data->getPalette()->getColors() : nullptr;
}

// A row of n swatches has n + 1 gaps: 4 colours in a width of 720 give (720 - 40) / 4 = 170. The
// count must not be zero.
float swatchWidth(int colours) {
    const float width = engine::Stage::getInstance().getWinSize().width;
    return (width - kGap * static_cast<float>(colours + 1)) / static_cast<float>(colours);
}

// Drawn behind the swatch (a negative z-order), so that only the rings show round its edges.
engine::SceneNode* selectionFrame(const engine::Size& swatch) {
    engine::SceneNode* frame = engine::SceneNode::create();
    // The wider ring is added first and so lies beneath: white reaches 6 points past the swatch
    // and black 3, leaving 3 of each in view, within the gap of 8.
    const std::pair<Color3B, float> rings[] = {{kOuterRingColour, 2 * kRingWidth},
                                               {kInnerRingColour, kRingWidth}};
    for (const auto& [colour, reach] : rings) {
        SolidColorLayer* ring = SolidColorLayer::create(
            colour, 255, engine::Size(swatch.width + 2 * reach, swatch.height + 2 * reach));
        ring->setPosition(-reach, -reach);
        frame->addChild(ring);
    }
    return frame;
}

}  // namespace

void SwatchBar::update() {
    GenericApp* app = GenericApp::shared();
    engine::SceneNode* scene = app ? app->getGuiBoardScene() : nullptr;
    if (scene != scene_) {
        build(scene);
    }
    const int selected = RgnHostBridge::nativeGetSelectedColor();
    if (!bar_ || selected == selected_) {
        return;
    }
    selected_ = selected;
    for (engine::SceneNode* swatch : bar_->getChildren()) {
        if (engine::SceneNode* mark = swatch->getChildByTag(kSelectedTag)) {
            mark->setVisible(swatch->getTag() == selected);
        }
    }
}

void SwatchBar::build(engine::SceneNode* scene) {
    if (bar_) {
        bar_->removeFromParent();
        bar_.reset();
    }
    // Recorded even when no bar gets built, so update() does not try again for the same scene. The
    // pointer is only compared, and holds no reference.
    scene_ = scene;
    // New swatches start unmarked; without this reset, update() would skip a selection equal to
    // the old one and leave the bar without a mark.
    selected_ = -1;
    const engine::ObjectArray* palette = paletteColours();
    // Colour 0 is the background: the bar is needed only for two painting colours or more.
    colours_ = palette ? static_cast<int>(palette->count()) - 1 : 0;
    if (!scene || colours_ < 2) {
        return;
    }
    const float width = engine::Stage::getInstance().getWinSize().width;
    bar_.reset(SolidColorLayer::create(kBarColour, 255, engine::Size(width, kHeight)));
    const float side = swatchWidth(colours_);
    for (int id = 1; id <= colours_; ++id) {
        auto* colour =
            engine::as<VTGenFormatColor>(palette->objectAtIndex(static_cast<size_t>(id)));
        SolidColorLayer* swatch = SolidColorLayer::create(Color3B::fromRgb(colour->getRgb()), 255,
                                                          engine::Size(side, kHeight - 2 * kGap));
        // With a side of 170, colour 3 starts at 8 + 178 * 2 = 364.
        swatch->setPosition(kGap + (side + kGap) * static_cast<float>(id - 1), kGap);
        engine::SceneNode* mark = selectionFrame(swatch->getContentSize());
        mark->setVisible(false);
        swatch->addChild(mark, -1, kSelectedTag);
        bar_->addChild(swatch, 0, id);
    }
    scene->addChild(bar_.get(), kBarZ);
}

std::optional<int> SwatchBar::colourAt(const Point& windowPoint) const {
    if (!isShown()) {
        return std::nullopt;
    }
    const float height = engine::Stage::getInstance().getWinSize().height;
    // The y axis points down here: in a window 1280 high the bar begins at 1208.
    if (windowPoint.y < height - kHeight) {
        return std::nullopt;
    }
    const float side = swatchWidth(colours_);
    // Each gap is split between its neighbours: with a side of 170, swatch 1 ends at 178 and
    // swatch 2 starts at 186, and the index changes at 182. Truncation towards zero gives the
    // leftmost 4 points to swatch 1, while x = 716 gives index 4, which is refused for 4 colours.
    const int index = static_cast<int>((windowPoint.x - kGap / 2) / (side + kGap));
    return index >= 0 && index < colours_ ? std::optional<int>(index + 1) : std::nullopt;
}
