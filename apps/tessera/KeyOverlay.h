// The list of keys over the board: F1 (or ?) shows it and hides it again, Esc hides it. It lists
// the keys of PlayerKeys, the one list the help and the README print.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/SceneNode.h"
#include "engine/stage/WindowEvent.h"

class KeyOverlay {
public:
    // True when the key was the overlay's (F1, ?, or Esc while the list is shown).
    bool handle(const engine::WindowEvent& key);
    bool isShown() const { return overlay_ && overlay_->getParent(); }
    void hide();

private:
    void show();

    engine::RefPtr<engine::SceneNode> overlay_;
};
