#include "engine/render/RenderState.h"

#include "engine/core/Log.h"

namespace engine {

RenderState& RenderState::shared() {
    static RenderState state;
    return state;
}

RenderState::RenderState() : stack_{Matrix4::identity()} {}

void RenderState::setProjection(const Matrix4& projection) {
    projection_ = projection;
    matrixChanged();
}

void RenderState::pushMatrix() {
    stack_.push_back(stack_.back());
}

void RenderState::popMatrix() {
    if (stack_.size() == 1) {
        log(LogPriority::Error, "engine", "modelview stack popped more often than pushed");
        return;
    }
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
    stack_.back() = stack_.back() * Matrix4::fromAffine(transform);
    matrixChanged();
}

void RenderState::setContentScaleFactor(float factor) {
    if (factor > 0) {
        contentScaleFactor_ = factor;
    }
}

}  // namespace engine
