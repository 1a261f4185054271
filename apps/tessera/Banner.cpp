/*
 * Shows one message at a time as a label centred on a dark box near the bottom of the board's
 * screen. Each call to show takes down the previous box, sizes the new one from the window's width
 * and starts the same wait and fade on the box and on its label. After the fade the box is only
 * hidden: banner_ holds it until the next show removes it.
 */
#include "apps/tessera/Banner.h"

#include <algorithm>

#include "engine/core/CallbackStep.h"
#include "engine/core/DelayTime.h"
#include "engine/core/Sequence.h"
#include "engine/scene/FadeOutAnimation.h"
#include "engine/scene/SolidColorLayer.h"
#include "engine/scene/TextLabel.h"
#include "engine/stage/Stage.h"
#include "generic/app/GenericApp.h"
#include "generic/app/HostBridge.h"

using engine::Point;
using engine::SceneNode;
using engine::Size;

namespace {

constexpr int kBannerZ = 1001;
constexpr const char* kFont = "fonts/Arial Narrow Bold.ttf";
constexpr engine::Color3B kBackground(40, 40, 40);
constexpr engine::Color3B kText(255, 255, 255);
// Window widths per point of text, so that the banner reads alike on every window.
constexpr float kWidthPerFontPoint = 24;
constexpr float kMinFontSize = 14;
constexpr float kMarginShare = 0.05f;
constexpr float kPaddingShare = 0.6f;
constexpr const char* kCursorTip =
    "The square cursor paints: drag anywhere to push it, then tap to paint the cell under it.";

}  // namespace

void Banner::show(const std::string& message, float seconds) {
    GenericApp* app = GenericApp::shared();
    SceneNode* scene = app ? app->getGuiBoardScene() : nullptr;
    // The old box goes before the scene is checked, so a call that finds no scene still clears the
    // earlier message.
    if (banner_) {
        banner_->removeFromParent();
        banner_.reset();
    }
    if (!scene) {
        return;
    }
    const Size win = engine::Stage::getInstance().getWinSize();
    // A window 960 wide gives 960 / 24 = 40 points; below a width of 336 the minimum of 14 holds.
    const float fontSize = std::max(kMinFontSize, win.width / kWidthPerFontPoint);
    const float margin = win.width * kMarginShare;
    const float padding = fontSize * kPaddingShare;
    engine::FontSpec font;
    font.fontName = kFont;
    font.fontSize = static_cast<int>(fontSize);
    // The text leaves room for a margin and a padding on both sides: at a width of 960 that is 960
    // - 2 * (48 + 24) = 816. The box takes its height from the label once it has been measured.
    font.dimensions = Size(win.width - 2 * (margin + padding), 0);
    font.fillColor = kText;
    engine::TextLabel* label = engine::TextLabel::create(message, font);
    const Size text = label->getContentSize();
    const Size box(text.width + 2 * padding, text.height + 2 * padding);
    engine::SolidColorLayer* background = engine::SolidColorLayer::create(kBackground, 255, box);
    label->setAnchorPoint(Point(0.5f, 0.5f));
    label->setPosition(Point(box.width / 2, box.height / 2));
    background->addChild(label);
    const float bottom = static_cast<float>(HostBridge::nativeGetBottomInset()) + margin;
    background->setPosition(Point((win.width - box.width) / 2, bottom));
    scene->addChild(background, kBannerZ);
    banner_.reset(background);
    fadeAfter(background, seconds);
    // The label gets a sequence of its own with the same timing, so that the text and its box go
    // together.
    fadeAfter(label, seconds);
}

void Banner::fadeAfter(SceneNode* node, float seconds) {
    // With the default times the node is hidden 2.5 + 0.5 = 3 seconds after the call.
    node->runAction(engine::Sequence::create(
        {engine::DelayTime::create(seconds), engine::FadeOutAnimation::create(kFadeSeconds),
         engine::CallbackStep::create([node] { node->setVisible(false); })}));
}

// A toast without text matches neither branch and leaves the present banner as it is.
void Banner::showHostEvent(const HostEvent& event) {
    if (event.name == "toast" && event.text) {
        show(*event.text);
    } else if (event.name == "cursorTip") {
        show(kCursorTip);
    }
}
