// Whether what the scene shows changed since the stage last drew it. Node setters, children added
// and removed and setNeedsRedraw report here; the stage reads it to tell a host that waits for a
// reason to draw, and clears it once a frame is drawn.
#pragma once

namespace engine {

class SceneChange {
public:
    SceneChange() = delete;

    static void report() { pending_ = true; }
    static bool isPending() { return pending_; }
    static void clear() { pending_ = false; }

private:
    static bool pending_;
};

}  // namespace engine
