// What a node drew, kept in a texture the size of the viewport. While the view holds still (the
// same matrices, viewport, scissor box and context as the frame before, or a first frame), a
// frame draws the texture in one quad, after drawing again into it only where something changed.
// While the view moves the node is drawn directly, as if there were no cache.
#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/render/GlState.h"
#include "engine/render/Matrix4.h"
#include "engine/render/OffscreenTarget.h"

namespace engine {

class DrawingCache {
public:
    DrawingCache();
    ~DrawingCache();
    DrawingCache(const DrawingCache&) = delete;
    DrawingCache& operator=(const DrawingCache&) = delete;

    // Whether any cache exists: changes need reporting only then.
    static bool anyExists() { return liveCount_ > 0; }

    // Everything is drawn again.
    void invalidate();
    // What lies in the rectangle, in the coordinates the content is drawn in, is drawn again.
    void invalidateRect(const Rect& rect);
    bool isInvalid() const { return !valid_; }

    // Draws through the cache; content draws in the current modelview and is called only when
    // something must be drawn, clipped to what must.
    void draw(const std::function<void()>& content);

private:
    struct View {
        Matrix4 modelviewProjection;
        Rect viewport;
        std::optional<PixelBox> scissor;
        unsigned contextGeneration = 0;

        bool operator==(const View& other) const;
    };

    static View currentView();
    bool hasTarget(const Rect& viewport);
    std::optional<PixelBox> changedBox(const View& view) const;
    // False when the target could not be drawn into.
    bool redraw(const PixelBox& box, const View& view, const std::function<void()>& content);
    void composite() const;

    static int liveCount_;
    RefPtr<OffscreenTarget> target_;
    std::optional<View> lastView_;
    bool valid_ = false;
    std::optional<Rect> changed_;
    std::optional<std::pair<int, int>> refusedSize_;
};

}  // namespace engine
