// The window player's colour bar: the palette of a multi-colour puzzle as a row of swatches along
// the bottom of the window, inside the inset the board keeps free; a click or the keys 1-9 choose
// the colour that painting applies. A device host draws this bar with its own views; the player
// draws it on the board's screen.
#pragma once

#include <optional>

#include "engine/base/Point.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/SceneNode.h"

class SwatchBar {
public:
    static constexpr int kHeight = 72;

    // Follows the puzzle on show: builds the bar on the board's screen when it changed, and
    // marks the selected colour.
    void update();
    // The colour under a window point (origin top-left) when it falls on the bar.
    std::optional<int> colourAt(const engine::Point& windowPoint) const;
    // Whether the bar is shown (the puzzle has more than one colour besides the background).
    bool isShown() const { return bar_ && bar_->getParent(); }

private:
    void build(engine::SceneNode* scene);

    engine::RefPtr<engine::SceneNode> bar_;
    engine::SceneNode* scene_ = nullptr;
    int colours_ = 0;
    int selected_ = -1;
};
