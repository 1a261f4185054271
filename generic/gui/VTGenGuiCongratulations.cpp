/*
 * Lays out the overlay around a solved board and works out the square into which that board is
 * fitted. boundsForWinSize depends only on the window, the density and the device type, while
 * build reads the board's frame once, so the board has to be in its final place before build runs.
 * From that frame the play time, title and icon are stacked upwards and the name is hung below;
 * the buttons are placed from the window's bottom edge instead. Presses go back to the board
 * through its own member functions, and nothing is kept here between calls.
 */
#include "generic/gui/VTGenGuiCongratulations.h"

#include <algorithm>

#include "engine/scene/ImageMenuItem.h"
#include "engine/scene/ImageNode.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/TextLabel.h"
#include "generic/gui/VTGenGuiBoard.h"
#include "generic/gui/VTGenGuiUtils.h"
#include "generic/puzzle/FamilyColors.h"
#include "generic/puzzle/HostCallbacks.h"
#include "generic/puzzle/SafeIntegerFormat.h"
#include "generic/puzzle/VTAppUtils.h"
#include "generic/puzzle/VTGenPuzzle.h"

using engine::Color3B;
using engine::Color4F;
using engine::ImageNode;
using engine::Point;
using engine::Rect;
using engine::SceneNode;
using engine::Size;
using engine::TextLabel;

namespace {

constexpr const char* kRegularFont = "fonts/Arial Narrow.ttf";
constexpr const char* kBoldFont = "fonts/Arial Narrow Bold.ttf";
constexpr const char* kSolvedIcon = "icon_puzzlesolved";
constexpr const char* kSolvedTitle = "title_puzzlesolved";
constexpr const char* kPrevIcon = "barbutton_prev";
constexpr const char* kNextIcon = "barbutton_next";
constexpr Color3B kTextGrey(87, 87, 87);
constexpr int kPressedOpacity = 110;
constexpr int kDimOpacity = 100;
constexpr int kDimTextOpacity = 51;
constexpr float kNameSizeFactor = 1.1f;
// On a tablet the board's square takes at most this share of the window's smaller side.
constexpr float kTabletSideShare = 0.67f;
constexpr float kSmallestSideShare = 0.25f;

// The overlay's lengths are multiples of u, half a density point.
struct Units {
    // At density 2 u is 1 and the font size 32; at density 3 they are 1.5 and 48.
    float u;
    float fontSize() const { return 32 * u; }
    float operator()(float multiple) const { return multiple * u; }
};

Units units() {
    return {0.5f * VTAppUtils::getDeviceDensity()};
}

// Without shared family colours, colour value 0 is converted instead, so callers always get a
// usable tint.
Color3B familyColor() {
    const auto& colors = FamilyColors::shared();
    return FamilyColors::rgbOf(colors ? colors->color : 0);
}

ImageNode* drawable(const char* name, const Point& anchor, const Color3B& tint) {
    ImageNode* image = ImageNode::create(VTGenGuiUtils::textureFromDrawable(name, true));
    image->setAnchorPoint(anchor);
    image->setColor(tint);
    return image;
}

TextLabel* label(const std::string& text, const char* font, float size, const Point& anchor,
                 const Color3B& color) {
    engine::FontSpec spec;
    spec.fontName = font;
    // The size is cut to a whole number, not rounded: the name's 1.1 * 32 = 35.2 becomes 35.
    spec.fontSize = static_cast<int>(size);
    spec.alignment = engine::TextAlignment::Center;
    spec.verticalAlignment = engine::VerticalTextAlignment::Center;
    spec.fillColor = color;
    TextLabel* made = TextLabel::create(text, spec);
    made->setAnchorPoint(anchor);
    return made;
}

// Gives the y of the node's upper edge in its parent's space, whatever its anchor: at y 100, with
// height 40 and anchor y 0, the result is 140. Scale is not taken into account.
float topOf(const SceneNode* node) {
    return node->getPositionY() + node->getContentSize().height * (1 - node->getAnchorPoint().y);
}

// One navigation button: its text and arrow in the enabled or dimmed colours, on the shared
// rounded background.
struct ButtonParts {
    TextLabel* text;
    ImageNode* arrow;
    // The width needed for 25u of padding at both ends and 15u between text and arrow. With u = 1,
    // a text of 100 and an arrow of 20 this is 185. The sum text + 15u + arrow is repeated in
    // makeButton's pad, so the two must change together.
    float width(const Units& u) const {
        return u(25) + text->getContentSize().width + u(15) + arrow->getContentSize().width + u(25);
    }
};

// The callback is attached whatever enabledLooking says; the flag changes only the colours.
// arrowFirst has to agree with the anchors the caller gave the parts: the left part needs anchor x
// 0 and the right part anchor x 1, because each is placed by its outer edge.
engine::ImageMenuItem* makeButton(VTGenGuiBoard* board, void (VTGenGuiBoard::*callback)(),
                                  engine::Texture* background, bool enabledLooking,
                                  const ButtonParts& parts, bool arrowFirst, const Units& u) {
    const Color3B family = familyColor();
    const Color3B normal =
        enabledLooking ? family : VTGenGuiUtils::getColorWithOpacity(family, kDimOpacity);
    // A dimmed button uses the same opacity for both states, so pressing it shows no change, while
    // an enabled one goes from the full family colour to the pressed opacity.
    const Color3B pressed =
        VTGenGuiUtils::getColorWithOpacity(family, enabledLooking ? kPressedOpacity : kDimOpacity);
    ImageNode* normalImage = ImageNode::create(background);
    normalImage->setColor(normal);
    ImageNode* pressedImage = ImageNode::create(background);
    pressedImage->setColor(pressed);
    auto* item = engine::ImageMenuItem::create(normalImage, pressedImage, board, callback);
    const Color3B content = enabledLooking
                                ? Color3B::white()
                                : VTGenGuiUtils::getColorWithOpacity(family, kDimTextOpacity);
    parts.text->setFontFillColor(content);
    parts.arrow->setColor(content);
    const Size size = item->getContentSize();
    // Centres text, gap and arrow as one group. In a button 225 wide, with u = 1, a text of 100
    // and an arrow of 20, pad is (225 - 135) / 2 = 45. The narrower of the two buttons gets the
    // larger pad, since both share one background width.
    const float pad = (size.width - (parts.text->getContentSize().width + u(15) +
                                     parts.arrow->getContentSize().width)) /
                      2;
    SceneNode* left = arrowFirst ? static_cast<SceneNode*>(parts.arrow) : parts.text;
    SceneNode* right = arrowFirst ? static_cast<SceneNode*>(parts.text) : parts.arrow;
    left->setPosition(pad, size.height / 2);
    right->setPosition(size.width - pad, size.height / 2);
    item->addChild(parts.text);
    item->addChild(parts.arrow);
    return item;
}

bool endsWith(const std::string& text, const std::string& suffix) {
    // The size test comes first because the subtraction is unsigned and would wrap round for a
    // text shorter than the suffix.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

Rect VTGenGuiCongratulations::boundsForWinSize(const Size& win) {
    const Units u = units();
    const float top = u(224), bottom = u(173), margin = u(56);
    // The reserves above and below are taken from the height only, the margin from both sides of
    // the square. With u = 1, a window of 800 x 1200 gives min(803, 800) - 112 = 688, and one of
    // 400 x 450 gives 53 - 112 = -59, which the next step raises to 100.
    float side = std::min(win.height - top - bottom, std::min(win.width, win.height)) - 2 * margin;
    // A window too small for the overlay's reserve would give a negative square, and with it a
    // negative zoom that turns the board over; it keeps a quarter of its smaller side instead.
    side = std::max(side, kSmallestSideShare * std::min(win.width, win.height));
    if (VTAppUtils::isDeviceTablet()) {
        // The cap comes after the lower limit and cannot undo it, since 0.67 is above 0.25. A
        // window of 1536 x 2048 with u = 1 goes from 1424 down to about 1029.
        side = std::min(side, kTabletSideShare * std::min(win.width, win.height));
    }
    const float x = (win.width - side) / 2;
    const float y = std::min(win.height - top - margin, (win.height - side) / 2);
    return Rect(x, y, side, side);
}

std::string VTGenGuiCongratulations::playTimeText(long long seconds) {
    // Hours are not wrapped into days. 3725 seconds split into 1, 2 and 5, which the fallback
    // format shows as 1:02:05.
    const int hours = static_cast<int>(seconds / 3600);
    const int minutes = static_cast<int>((seconds % 3600) / 60);
    const int rest = static_cast<int>(seconds % 60);
    return SafeIntegerFormat::formatOr(localizedString(kTimerMessageKey)->getString(),
                                       kTimerFallbackFormat, {hours, minutes, rest});
}

engine::TouchLayer* VTGenGuiCongratulations::build(VTGenGuiBoard* board, VTGenPuzzle* puzzle) {
    const Units u = units();
    const Size win = board->getWinSize();
    const Color3B family = familyColor();
    engine::TouchLayer* overlay = engine::TouchLayer::create();
    overlay->setAnchorPoint(Point(0.5f, 0.5f));
    // The position must be set before any conversion below, because convertToNodeSpace and
    // convertToWorldSpace depend on it.
    overlay->setPosition(win.width / 2, win.height / 2);

    // The board's frame, in the overlay's coordinates (its origin is the window centre).
    const Rect frame = board->getBoardFrame();
    // Only the origin is converted; the size can be kept because the overlay is moved but not
    // scaled.
    const Rect boardRect(overlay->convertToNodeSpace(frame.origin), frame.size);
    const float cx = boardRect.getMidX();

    const long long playTime = puzzle->getPlayTime();
    TextLabel* time =
        label(playTimeText(playTime), kRegularFont, u.fontSize(), Point(0.5f, 0), kTextGrey);
    // A hidden label keeps its place: the title is still stacked on its top edge, so the layout is
    // the same with and without the time.
    time->setVisible(board->getShowTime() && playTime > 0);
    time->setPosition(cx, boardRect.getMaxY() + u(10));
    overlay->addChild(time, 0, VTGenGuiBoard::kPlayTimeLabelTag);
    ImageNode* title = drawable(kSolvedTitle, Point(0.5f, 0), family);
    title->setPosition(cx, topOf(time) + u(10));
    overlay->addChild(title);
    ImageNode* icon = drawable(kSolvedIcon, Point(0.5f, 0), family);
    icon->setPosition(cx, topOf(title) + u(10));
    overlay->addChild(icon);

    // Both buttons are measured before either is built, so that they can share the width of the
    // wider one. The white given here is provisional; makeButton sets the final colours.
    ButtonParts prev{label(localizedString(kPrevButtonKey)->getString(), kBoldFont, u.fontSize(),
                           Point(1, 0.5f), Color3B::white()),
                     drawable(kPrevIcon, Point(0, 0.5f), Color3B::white())};
    ButtonParts next{label(localizedString(kNextButtonKey)->getString(), kBoldFont, u.fontSize(),
                           Point(0, 0.5f), Color3B::white()),
                     drawable(kNextIcon, Point(1, 0.5f), Color3B::white())};
    const float buttonWidth = std::max(prev.width(u), next.width(u));

    // A puzzle without a header, or with a missing or empty name, gets no name label.
    engine::StringObject* name = puzzle->getHeader() ? puzzle->getHeader()->getName() : nullptr;
    if (name && name->length() > 0) {
        engine::FontSpec spec;
        spec.fontName = kBoldFont;
        spec.fontSize = static_cast<int>(kNameSizeFactor * u.fontSize());
        // As wide as the two buttons with the 13u gap between them, so the name lines up with
        // their outer edges: with u = 1 and buttons of 185 this is 383.
        spec.dimensions = Size(2 * (buttonWidth + u(6.5f)), 0);
        spec.alignment = engine::TextAlignment::Center;
        spec.verticalAlignment = engine::VerticalTextAlignment::Top;
        spec.fillColor = kTextGrey;
        TextLabel* nameLabel = TextLabel::create(name->getString(), spec);
        nameLabel->setAnchorPoint(Point(0.5f, 1));
        nameLabel->setPosition(cx, boardRect.getMinY() - u(10));
        overlay->addChild(nameLabel);
    }

    engine::Menu* menu = engine::Menu::create();
    menu->setAnchorPoint(Point(0.5f, 0.5f));
    menu->setPosition(Point::zero());
    const std::string volume = puzzle->getVolumeId() ? puzzle->getVolumeId()->getString() : "";
    // Puzzles of a volume with this suffix get no previous and next buttons, only the full-window
    // item.
    if (!endsWith(volume, kWeeklyBonusSuffix)) {
        float margin = u(28);
        if (VTAppUtils::isDeviceTablet()) {
            // Needs the icon already positioned. The margin shrinks to the space left between the
            // icon's top and the window's top edge when that is less than 28u.
            const float iconTop = overlay->convertToWorldSpace(Point(0, topOf(icon))).y;
            margin = std::min(margin, win.height - iconTop);
        }
        engine::Texture* background = VTGenGuiUtils::textureRoundedRect(
            u(16), u(16), buttonWidth, u(72), Color4F(1, 1, 1, 1), Color4F(1, 1, 1, 1), 0);
        const int index = puzzle->getPuzzleIndex();
        const int size = puzzle->getVolumeSize();
        auto* prevItem = makeButton(board, &VTGenGuiBoard::onPrevPuzzleClicked, background,
                                    index >= 1 && index < size, prev, true, u);
        prevItem->setAnchorPoint(Point(1, 0));
        // The menu's origin is the window centre, so subtracting half the height measures from the
        // bottom edge: with a margin of 28 the buttons start 56 above it.
        prevItem->setPosition(cx - u(6.5f), 2 * margin - win.height / 2);
        menu->addChild(prevItem);
        auto* nextItem = makeButton(board, &VTGenGuiBoard::onNextPuzzleClicked, background,
                                    index >= 0 && index < size - 1, next, false, u);
        nextItem->setAnchorPoint(Point(0, 0));
        nextItem->setPosition(cx + u(6.5f), 2 * margin - win.height / 2);
        menu->addChild(nextItem);
    }
    auto* leave = engine::MenuItem::create(board, &VTGenGuiBoard::onSolvedPuzzleClicked);
    // Centred on the menu's origin with the window's size, it covers the whole window, including
    // the area of the two buttons added before it.
    leave->setContentSize(win);
    leave->setAnchorPoint(Point(0.5f, 0.5f));
    leave->setPosition(Point::zero());
    menu->addChild(leave, 0, VTGenGuiBoard::kFullWindowItemTag);
    overlay->addChild(menu);
    return overlay;
}
