// A short message in the window that fades after a while: the host's toasts and cursor tip, and
// the player's own words (a question before a key acts, the first start's hint). It lies at the
// bottom of the board's screen, above the bar the host keeps there. A device host shows these
// with its own views; the window player draws them on the board's screen.
#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/SceneNode.h"
#include "host/desktop/HostEvent.h"

class Banner {
public:
    // How long a banner stays before it fades, in seconds.
    static constexpr float kSeconds = 2.5f;
    static constexpr float kFadeSeconds = 0.5f;

    // In place of the banner on show, if any.
    void show(const std::string& message, float seconds = kSeconds);
    // A toast's text; the cursor tip's hint. Other events show nothing.
    void showHostEvent(const HostEvent& event);

private:
    void fadeAfter(engine::SceneNode* node, float seconds);

    engine::RefPtr<engine::SceneNode> banner_;
};
