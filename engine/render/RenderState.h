// What a frame draws with besides GL state: the projection, the modelview stack that node visits
// push their transforms onto, the viewport, the window size in points, the content scale factor,
// and the per-frame draw-call counter.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/NeverDestroyed.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/render/Matrix4.h"

namespace engine {

class RenderState {
public:
    static RenderState& shared();

    void setProjection(const Matrix4& projection);
    const Matrix4& getProjection() const { return projection_; }

    // The modelview stack; it always holds at least one matrix.
    void pushMatrix();
    void popMatrix();
    void loadIdentity();
    void loadMatrix(const Matrix4& matrix);
    // Applies the transform before the current modelview (a child's node-to-parent transform).
    void multiplyMatrix(const AffineTransform& transform);
    const Matrix4& getModelview() const { return stack_.back(); }
    Matrix4 getModelviewProjection() const { return projection_ * stack_.back(); }
    // Changes whenever the projection or the modelview does, so a program knows when its
    // matrix uniform is stale.
    unsigned long getMatrixVersion() const { return matrixVersion_; }

    // Where the projection lands, in window pixels (the target's, while drawing into a texture).
    const Rect& getViewport() const { return viewport_; }
    void setViewport(const Rect& viewport) { viewport_ = viewport; }
    // The part of the viewport the scissor box leaves, grown by the margin, in the coordinates of
    // the current modelview; empty when the modelview and projection cannot be inverted.
    std::optional<Rect> getVisibleRect(float marginPixels) const;
    // Where a rectangle of the current modelview's coordinates lands, in window pixels.
    std::optional<Rect> toWindowPixels(const Rect& rect) const;

    // The design size the stage projects onto its surface; layers and screens take it at init.
    const Size& getWinSize() const { return winSize_; }
    void setWinSize(const Size& size) { winSize_ = size; }

    // Texture pixels per point.
    float getContentScaleFactor() const { return contentScaleFactor_; }
    void setContentScaleFactor(float factor);

    void addDrawCalls(unsigned count) { drawCalls_ += count; }
    unsigned getDrawCallCount() const { return drawCalls_; }
    void resetDrawCallCount() { drawCalls_ = 0; }

private:
    friend class NeverDestroyed<RenderState>;
    RenderState();
    void matrixChanged() { ++matrixVersion_; }

    Matrix4 projection_;
    std::vector<Matrix4> stack_;
    unsigned long matrixVersion_ = 1;
    Rect viewport_;
    Size winSize_;
    float contentScaleFactor_ = 1;
    unsigned drawCalls_ = 0;
};

}  // namespace engine
