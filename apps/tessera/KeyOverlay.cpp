/*
 * Lays a list of keys and their actions in two columns over a shade the size of the window. handle
 * turns key presses into show and hide; show measures the columns at a size that fits the height,
 * builds them again smaller if they are too wide, and only then replaces the old overlay. The list
 * counts as shown while overlay_ has a parent, so a shade that its scene has dropped counts as
 * hidden.
 */
#include "apps/tessera/KeyOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "apps/tessera/PlayerKeys.h"
#include "engine/scene/SolidColorLayer.h"
#include "engine/scene/TextLabel.h"
#include "engine/stage/Stage.h"
#include "generic/app/GenericApp.h"

using engine::Point;
using engine::Size;
using engine::TextLabel;

namespace {

constexpr int kOverlayZ = 1002;
constexpr engine::Color3B kShade(20, 20, 20);
constexpr uint8_t kShadeOpacity = 235;
constexpr engine::Color3B kKeysColour(255, 214, 102);
constexpr engine::Color3B kActionsColour(255, 255, 255);
// One font for both columns, so that their lines keep the same height.
constexpr const char* kFont = "fonts/Arial Narrow.ttf";
// Line height over font size, and the share of the window the list may fill.
constexpr float kLineSpacing = 1.5f;
constexpr float kFill = 0.9f;
constexpr float kColumnGap = 1.5f;

// A question mark is taken both as its own character and as a slash with Shift.
bool isListKey(const engine::WindowEvent& key) {
    return key.key == "F1" || key.key == "?" || (key.key == "/" && key.shift);
}

// Both columns walk the same list in the same order, so line n of one belongs to line n of the
// other. The last newline is dropped, as it would add an empty line; this needs at least one key
// in the list.
std::string column(bool keys) {
    std::string text;
    for (const PlayerKey& key : playerKeys()) {
        text += std::string(keys ? key.keys : key.action) + "\n";
    }
    text.pop_back();
    return text;
}

TextLabel* columnLabel(bool keys, float fontSize) {
    engine::FontSpec font;
    font.fontName = kFont;
    // In a very low window the size can round down to 0, so 1 is the least.
    font.fontSize = std::max(1, static_cast<int>(fontSize));
    font.alignment = engine::TextAlignment::Left;
    font.fillColor = keys ? kKeysColour : kActionsColour;
    TextLabel* label = TextLabel::create(column(keys), font);
    // Anchored at the middle of the left edge: x is where the column starts, and both columns
    // centre on the same height.
    label->setAnchorPoint(Point(0, 0.5f));
    return label;
}

}  // namespace

bool KeyOverlay::handle(const engine::WindowEvent& key) {
    if (isListKey(key)) {
        isShown() ? hide() : show();
        return true;
    }
    // While the list is hidden, Escape is not taken and remains for the caller to use.
    if (key.key == "Escape" && isShown()) {
        hide();
        return true;
    }
    return false;
}

void KeyOverlay::hide() {
    if (overlay_) {
        overlay_->removeFromParent();
        overlay_.reset();
    }
}

// The two columns at the size that fits the window: as high as the lines allow, then narrowed to
// the window's width (text widths grow with the font size).
void KeyOverlay::show() {
    GenericApp* app = GenericApp::shared();
    engine::SceneNode* scene = app ? app->getGuiBoardScene() : nullptr;
    if (!scene) {
        return;
    }
    const Size win = engine::Stage::getInstance().getWinSize();
    const float lines = static_cast<float>(playerKeys().size());
    // A height of 900 and 20 keys give 900 * 0.9 / (20 * 1.5) = 27.
    float fontSize = std::floor(win.height * kFill / (lines * kLineSpacing));
    TextLabel* keys = columnLabel(true, fontSize);
    TextLabel* actions = columnLabel(false, fontSize);
    const float width =
        keys->getContentSize().width + kColumnGap * fontSize + actions->getContentSize().width;
    if (width > win.width * kFill) {
        // If the columns take 1200 at size 27 in a window 1000 wide, the new size is 27 * 900 /
        // 1200 = 20.25, rounded down to 20. The gap shrinks along with it.
        fontSize = std::floor(fontSize * win.width * kFill / width);
        keys = columnLabel(true, fontSize);
        actions = columnLabel(false, fontSize);
    }
    engine::SolidColorLayer* shade = engine::SolidColorLayer::create(kShade, kShadeOpacity, win);
    const float left = (win.width - keys->getContentSize().width - kColumnGap * fontSize -
                        actions->getContentSize().width) /
                       2;
    keys->setPosition(Point(left, win.height / 2));
    actions->setPosition(
        Point(left + keys->getContentSize().width + kColumnGap * fontSize, win.height / 2));
    shade->addChild(keys);
    shade->addChild(actions);
    // Called even when nothing is shown, as overlay_ may still hold a shade without a parent.
    hide();
    scene->addChild(shade, kOverlayZ);
    overlay_.reset(shade);
}
