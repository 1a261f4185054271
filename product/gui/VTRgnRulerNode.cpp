// The ruler's geometry, drawing, number labels and hit test.
#include "product/gui/VTRgnRulerNode.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Color4F.h"
#include "engine/base/FormatString.h"
#include "engine/render/DrawPrimitives.h"
#include "engine/render/FontSpec.h"
#include "engine/render/GlState.h"
#include "engine/render/Texture.h"
#include "engine/scene/ImageNode.h"
#include "generic/gui/VTGenGuiDrawing.h"

namespace {

using engine::Point;
using engine::Rect;

constexpr float kFrameLineWidth = 3;
constexpr float kBlockLineWidth = 1;
constexpr float kBandAlpha = 0.4f;
constexpr int kLabelZOrder = 1;
// Half the width of the band's gap around the crossing ruler.
constexpr float kGapHalfWidth = 16;
// Offsets of the labels from the box's middle when the frame changes.
constexpr float kLayoutLabelShiftX = 0.32f;
constexpr float kLayoutLabelShiftY = 2.5f;
// Label font and box: 32 points at scale 1, the font a tenth smaller and the box a tenth larger.
constexpr char kLabelFont[] = "fonts/Arial Narrow Bold.ttf";
constexpr float kLabelBaseSize = 32;
constexpr float kLabelSizeRatio = 1.1f;
// Offsets of a freshly shown label: per point of font size across, per unit of scale up.
constexpr float kNumberShiftPerFontSize = 0.01f;
constexpr float kNumberRisePerScale = 4;

std::array<Point, 4> cornersOf(const Rect& r) {
    return {{{r.getMinX(), r.getMinY()},
             {r.getMinX(), r.getMaxY()},
             {r.getMaxX(), r.getMaxY()},
             {r.getMaxX(), r.getMinY()}}};
}

// The rectangle spanned by stored corners, with a positive size whichever way it was given: a
// ruler that hangs down from its origin is touchable like one that stands up.
Rect spannedRect(const std::array<Point, 4>& corners) {
    const Point& a = corners[0];
    const Point& c = corners[2];
    return Rect(std::min(a.x, c.x), std::min(a.y, c.y), std::fabs(c.x - a.x), std::fabs(c.y - a.y));
}

// The rectangle grown across its length, if needed, to at least 2 × expansion thick.
Rect touchableRect(const Rect& r, bool horizontal, float expansion) {
    const float half = (horizontal ? r.size.height : r.size.width) / 2;
    const float grow = std::max(0.0f, expansion - half);
    return horizontal ? rectInset(r, 0, -grow) : rectInset(r, -grow, 0);
}

float labelFontSize(float scale) {
    return scale * kLabelBaseSize / kLabelSizeRatio;
}

}  // namespace

VTRgnRulerNode* VTRgnRulerNode::create() {
    return engine::createObject<VTRgnRulerNode>();
}

VTRgnRulerNode* VTRgnRulerNode::create(const Rect& frame, const engine::Color3B& color,
                                       const Rect& block1, const Rect& block2, const Rect& block3,
                                       const Rect& numberBox, int numberCount) {
    return engine::createObject<VTRgnRulerNode>(frame, color, block1, block2, block3, numberBox,
                                                numberCount);
}

bool VTRgnRulerNode::init() {
    if (!VTRgnCropNode::init()) {
        return false;
    }
    setFrame(Rect::zero(), Rect::zero(), Rect::zero(), Rect::zero(), Rect::zero());
    setUpEmpty();
    return true;
}

bool VTRgnRulerNode::init(const Rect& frame, const engine::Color3B& color, const Rect& block1,
                          const Rect& block2, const Rect& block3, const Rect& numberBox,
                          int numberCount) {
    if (!VTRgnCropNode::init()) {
        return false;
    }
    setColor(color);
    setFrame(frame, block1, block2, block3, numberBox);
    setUpEmpty();
    numberCount_ = numberCount;
    return true;
}

// What both inits end with: a fresh texture cache, no hit expansion, no cropping, no size.
void VTRgnRulerNode::setUpEmpty() {
    labelTextures_.reset(engine::ObjectDictionary::create());
    setHitAreaExpansion(0);
    setCropEnabled(false);
    setContentSize(engine::Size::zero());
}

void VTRgnRulerNode::setFrame(const Rect& frame, const Rect& block1, const Rect& block2,
                              const Rect& block3, const Rect& numberBox) {
    setContentSize(frame.size);
    numberBox_ = numberBox;
    isVertical_ = std::fabs(frame.size.height) > std::fabs(frame.size.width);
    frameCorners_ = cornersOf(frame);
    blockCorners_ = {cornersOf(block1), cornersOf(block2), cornersOf(block3)};
    numberBoxCorners_ = cornersOf(numberBox);
    buildBand(block2, block3);
    placeLabels();
    setNeedsRedraw();
}

// From block2's far corner to block3's near corner; the second quadrilateral collapses onto
// block3's edge.
void VTRgnRulerNode::buildBand(const Rect& block2, const Rect& block3) {
    const Point farCorner(block2.getMaxX(), block2.getMaxY());
    band_[0] = farCorner;
    band_[1] = Point(farCorner.x, block3.getMinY());
    band_[2] = block3.origin;
    band_[3] = Point(block3.getMinX(), farCorner.y);
    band_[4] = band_[7] = band_[3];
    band_[5] = band_[6] = band_[2];
    savedBand_ = band_;
}

void VTRgnRulerNode::placeLabels() {
    const Point offset(isVertical_ ? 0 : kLayoutLabelShiftX, kLayoutLabelShiftY);
    if (SceneNode* label = getChildByTag(kFirstLabelTag)) {
        label->setPosition(labelPosition(kFirstLabelTag, offset));
    }
    if (numberCount_ < 2) {
        return;
    }
    if (SceneNode* label = getChildByTag(kSecondLabelTag)) {
        label->setPosition(labelPosition(kSecondLabelTag, offset));
    }
}

Point VTRgnRulerNode::labelPosition(int tag, const Point& offset) const {
    Point position(numberBox_.getMidX() + offset.x, numberBox_.getMidY() + offset.y);
    if (tag == kSecondLabelTag) {
        position +=
            isVertical_ ? Point(0, numberBox_.size.height) : Point(numberBox_.size.width, 0);
    }
    return position;
}

Point VTRgnRulerNode::numberOffset(float scale) const {
    return Point(kNumberShiftPerFontSize * labelFontSize(scale), kNumberRisePerScale * scale);
}

void VTRgnRulerNode::setRulersIntersection(float x) {
    auto band = savedBand_;
    if (x <= kNoIntersection) {
        band[2].x = band[3].x = x - kGapHalfWidth;
        band[4].x = band[5].x = x + kGapHalfWidth;
    }
    changeLook(band_, band);
}

void VTRgnRulerNode::setNumber(int number, float scale, const engine::Color3B& color,
                               bool visible) {
    showNumber(first_, number, scale, color, visible);
}

void VTRgnRulerNode::setNumber2(int number, float scale, const engine::Color3B& color,
                                bool visible) {
    showNumber(second_, number, scale, color, visible);
}

void VTRgnRulerNode::showNumber(NumberLabel& label, int number, float scale,
                                const engine::Color3B& color, bool visible) {
    SceneNode* shown = getChildByTag(label.tag);
    if (number == label.number && color == label.color) {
        if (!shown) {
            return;
        }
        // The second label may have to follow a frame change its layout does not cover.
        if (label.tag == kSecondLabelTag) {
            shown->setPosition(labelPosition(label.tag, numberOffset(scale)));
        }
        shown->setVisible(visible);
        return;
    }
    if (shown) {
        removeChild(shown);
    }
    label.number = number;
    label.color = color;
    engine::Texture* texture = labelTexture(number, scale);
    if (!texture) {
        return;
    }
    engine::ImageNode* sprite = engine::ImageNode::create(texture);
    sprite->setPosition(labelPosition(label.tag, numberOffset(scale)));
    sprite->setColor(color);
    sprite->setVisible(visible);
    addChild(sprite, kLabelZOrder, label.tag);
}

// Cached by number only: the colour tints the sprite.
engine::Texture* VTRgnRulerNode::labelTexture(int number, float scale) {
    if (auto* cached = engine::as<engine::Texture>(labelTextures_->objectForKey(number))) {
        return cached;
    }
    engine::FontSpec font;
    font.fontName = kLabelFont;
    font.fontSize = static_cast<int>(labelFontSize(scale));
    const float box = scale * kLabelBaseSize * kLabelSizeRatio;
    font.dimensions = engine::Size(box, box);
    font.alignment = engine::TextAlignment::Center;
    font.verticalAlignment = engine::VerticalTextAlignment::Center;
    engine::Texture* texture =
        engine::Texture::createWithText(engine::formatString("%d", number), font);
    if (texture) {
        labelTextures_->setObject(texture, number);
    }
    return texture;
}

void VTRgnRulerNode::draw() {
    engine::GlState& gl = engine::GlState::shared();
    gl.blendFunc(engine::BlendFunc::straightAlpha());
    engine::setLineWidth(kFrameLineWidth);
    const engine::Color4F solid(getColor(), 1);
    if (drawFrame_) {
        engine::setDrawColor(solid);
        engine::drawPoly(frameCorners_.data(), frameCorners_.size(), true);
    }
    engine::setLineWidth(kBlockLineWidth);
    for (const Corners& block : blockCorners_) {
        engine::drawSolidPoly(block.data(), block.size(), solid);
    }
    if (fillFrame_) {
        const engine::Color4F translucent(getColor(), kBandAlpha);
        engine::drawSolidPoly(band_.data(), 4, translucent);
        engine::drawSolidPoly(band_.data() + 4, 4, translucent);
    }
    gl.blendFunc(engine::BlendFunc::premultiplied());
}

bool VTRgnRulerNode::hitTestWithWorldPos(const Point& worldPoint) const {
    const Point local = convertToNodeSpace(worldPoint);
    const Rect frame = spannedRect(frameCorners_);
    const bool horizontal = frame.size.height <= frame.size.width;
    // The expansion is in world points, measured across the ruler.
    const engine::AffineTransform toWorld = nodeToWorldTransform();
    const float expansion = getHitAreaExpansion() / (horizontal ? toWorld.d : toWorld.a);
    if (touchableRect(frame, horizontal, expansion).containsPoint(local)) {
        return true;
    }
    const SceneNode* label = getChildByTag(kFirstLabelTag);
    return label && label->isVisible() &&
           touchableRect(spannedRect(numberBoxCorners_), horizontal, expansion)
               .containsPoint(local);
}
