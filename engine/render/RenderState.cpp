/*
 * Keeps the matrices and viewport that drawing code shares, and converts rectangles between
 * modelview coordinates and window pixels. Changes to the projection or to the top of the stack
 * raise a version number, which ShaderProgram compares to decide whether to upload the matrix
 * again. Both conversions go through clip space, where the viewport spans -1 to 1 on each axis,
 * and give nothing when the matrices do not reduce to an invertible 2D transform.
 */
#include "engine/render/RenderState.h"

#include "engine/base/NeverDestroyed.h"
#include "engine/core/Log.h"
#include "engine/render/GlState.h"

namespace engine {

RenderState& RenderState::shared() {
    static NeverDestroyed<RenderState> state;
    return *state;
}

// The first matrix is what lets the other methods call stack_.back() unchecked; popMatrix refuses
// to remove it.
RenderState::RenderState() : stack_{Matrix4::identity()} {}

void RenderState::setProjection(const Matrix4& projection) {
    projection_ = projection;
    matrixChanged();
}

// The new top equals the old one, so the version stays as it is.
void RenderState::pushMatrix() {
    stack_.push_back(stack_.back());
}

void RenderState::popMatrix() {
    if (stack_.size() == 1) {
        log(LogPriority::Error, "engine", "modelview stack popped more often than pushed");
        return;
    }
    // A push and pop with no change between them leaves the version alone and so costs no matrix
    // upload.
    const bool changed = !(stack_.back() == stack_[stack_.size() - 2]);
    stack_.pop_back();
    if (changed) {
        matrixChanged();
    }
}

void RenderState::loadIdentity() {
    loadMatrix(Matrix4::identity());
}

void RenderState::loadMatrix(const Matrix4& matrix) {
    stack_.back() = matrix;
    matrixChanged();
}

void RenderState::multiplyMatrix(const AffineTransform& transform) {
    if (transform == AffineTransform::identity()) {
        return;
    }
    // The new transform goes on the right and so acts on points first: a child scaled by 2 under a
    // parent moved by 100 puts its x of 5 at 110.
    stack_.back() = stack_.back() * Matrix4::fromAffine(transform);
    matrixChanged();
}

namespace {

// The matrix's 2D part, from the current modelview's coordinates to clip space; empty for one with
// depth or perspective, or that squashes the plane.
std::optional<AffineTransform> planeToClip(const Matrix4& mvp) {
    const auto& m = mvp.m;
    // These entries make up w for points in the z = 0 plane; unless w is 1 throughout, an affine
    // transform cannot stand in for the matrix.
    if (m[3] != 0 || m[7] != 0 || m[15] != 1) {
        return std::nullopt;
    }
    AffineTransform t;
    t.a = m[0];
    t.b = m[1];
    t.c = m[4];
    t.d = m[5];
    t.tx = m[12];
    t.ty = m[13];
    if (t.a * t.d - t.b * t.c == 0) {
        return std::nullopt;
    }
    return t;
}

}  // namespace

std::optional<Rect> RenderState::getVisibleRect(float marginPixels) const {
    const std::optional<AffineTransform> toClip = planeToClip(getModelviewProjection());
    if (!toClip || viewport_.size.width <= 0 || viewport_.size.height <= 0) {
        return std::nullopt;
    }
    Rect pixels = viewport_;
    if (const std::optional<PixelBox> box = GlState::shared().getScissorBox()) {
        pixels = Rect(static_cast<float>(box->x), static_cast<float>(box->y),
                      static_cast<float>(box->width), static_cast<float>(box->height));
    }
    const Rect& v = viewport_;
    // Window pixels to clip space: with a viewport 800 wide at 0, a scissor box from 200 to 600
    // and a margin of 10, left is 190 / 800 * 2 - 1 = -0.525 and width 420 / 800 * 2 = 1.05.
    const float left = (pixels.getMinX() - marginPixels - v.origin.x) / v.size.width * 2 - 1;
    const float bottom = (pixels.getMinY() - marginPixels - v.origin.y) / v.size.height * 2 - 1;
    const float width = (pixels.size.width + 2 * marginPixels) / v.size.width * 2;
    const float height = (pixels.size.height + 2 * marginPixels) / v.size.height * 2;
    return toClip->inverted().applyToRect(Rect(left, bottom, width, height));
}

std::optional<Rect> RenderState::toWindowPixels(const Rect& rect) const {
    const std::optional<AffineTransform> toClip = planeToClip(getModelviewProjection());
    if (!toClip) {
        return std::nullopt;
    }
    const Rect clip = toClip->applyToRect(rect);
    const Rect& v = viewport_;
    return Rect(v.origin.x + (clip.getMinX() + 1) / 2 * v.size.width,
                v.origin.y + (clip.getMinY() + 1) / 2 * v.size.height,
                clip.size.width / 2 * v.size.width, clip.size.height / 2 * v.size.height);
}

void RenderState::setContentScaleFactor(float factor) {
    // Zero and negative factors are ignored, and the previous one stays.
    if (factor > 0) {
        contentScaleFactor_ = factor;
    }
}

}  // namespace engine
