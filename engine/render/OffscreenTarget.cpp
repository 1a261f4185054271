/*
 * Draws into a texture through a framebuffer object of its own and puts the earlier drawing state
 * back afterwards. bind saves the GL framebuffer and viewport, then switches to the texture; begin
 * goes on to replace the viewport, projection and matrix in RenderState, while beginInPlace leaves
 * those alone. end undoes whichever was done. The framebuffer belongs to one context generation,
 * and bind makes a new one when that has changed.
 */
#include "engine/render/OffscreenTarget.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/GlState.h"
#include "engine/render/RenderState.h"

namespace engine {

OffscreenTarget* OffscreenTarget::create(int width, int height) {
    return createObject<OffscreenTarget>(width, height);
}

OffscreenTarget* OffscreenTarget::createWithPixels(int pixelsWide, int pixelsHigh) {
    auto* target = new OffscreenTarget();
    if (!target->initWithPixels(pixelsWide, pixelsHigh)) {
        delete target;
        return nullptr;
    }
    // The target is autoreleased, so a caller that wants to keep it must retain it.
    target->autorelease();
    return target;
}

OffscreenTarget::~OffscreenTarget() {
    // Ending first restores the previous framebuffer, so the one deleted below is no longer bound.
    if (drawing_) {
        end();
    }
    if (framebuffer_ && generation_ == GlState::shared().getContextGeneration()) {
        glDeleteFramebuffers(1, &framebuffer_);
    }
}

bool OffscreenTarget::init(int width, int height) {
    const float scale = RenderState::shared().getContentScaleFactor();
    // Rounded up so that the texture covers the whole area: 101 points at a scale of 1.5 are 151.5
    // pixels and become 152.
    const int pixelsWide = static_cast<int>(std::ceil(width * scale));
    const int pixelsHigh = static_cast<int>(std::ceil(height * scale));
    return initWithPixels(pixelsWide, pixelsHigh);
}

bool OffscreenTarget::initWithPixels(int pixelsWide, int pixelsHigh) {
    texture_.reset(Texture::createEmpty(pixelsWide, pixelsHigh));
    if (!texture_) {
        return false;
    }
    // Rendering stores the bottom row first, and the texture has to know this.
    texture_->setRowsBottomUp(true);
    return attach();
}

// A framebuffer for the texture in the current context (again after a context loss).
bool OffscreenTarget::attach() {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &framebuffer_);
    generation_ = GlState::shared().getContextGeneration();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->getName(),
                           0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // Restored before the status is examined, so a failed attach also leaves the caller's
    // framebuffer bound.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        log(LogPriority::Error, "engine", "cannot render into a texture of %d x %d (0x%x)",
            texture_->getPixelsWide(), texture_->getPixelsHigh(), status);
        return false;
    }
    return true;
}

bool OffscreenTarget::bind() {
    // A target has room for one saved state, so beginning it again before end is refused;
    // otherwise the saved framebuffer would be overwritten with its own.
    if (drawing_) {
        return false;
    }
    if (generation_ != GlState::shared().getContextGeneration() && !attach()) {
        return false;
    }
    drawing_ = true;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer_);
    glGetIntegerv(GL_VIEWPORT, previousViewport_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, texture_->getPixelsWide(), texture_->getPixelsHigh());
    return true;
}

bool OffscreenTarget::beginInPlace() {
    inPlace_ = bind();
    return inPlace_;
}

void OffscreenTarget::begin() {
    if (!bind()) {
        return;
    }
    RenderState& state = RenderState::shared();
    previousStateViewport_ = state.getViewport();
    // The viewport is in pixels, but the projection below spans the texture's content size, so
    // drawing code uses the same units as elsewhere.
    state.setViewport(Rect(0, 0, static_cast<float>(texture_->getPixelsWide()),
                           static_cast<float>(texture_->getPixelsHigh())));
    previousProjection_ = state.getProjection();
    const Size size = texture_->getContentSize();
    state.setProjection(Matrix4::orthographic(0, size.width, 0, size.height));
    state.pushMatrix();
    state.loadIdentity();
}

void OffscreenTarget::beginWithClear(const Color4F& color) {
    begin();
    // When the framebuffer could not be bound, drawing_ is false and this does nothing, so the
    // framebuffer still bound is not wiped.
    clear(color);
}

void OffscreenTarget::clear(const Color4F& color) {
    if (!drawing_) {
        return;
    }
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void OffscreenTarget::end() {
    if (!drawing_) {
        return;
    }
    drawing_ = false;
    if (!inPlace_) {
        RenderState& state = RenderState::shared();
        // Undoes the steps of begin in reverse order, from the values saved there.
        state.popMatrix();
        state.setProjection(previousProjection_);
        state.setViewport(previousStateViewport_);
    }
    inPlace_ = false;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer_));
    // The GL viewport goes back last, to the exact numbers bind read.
    glViewport(previousViewport_[0], previousViewport_[1], previousViewport_[2],
               previousViewport_[3]);
}

Image* OffscreenTarget::getImage() {
    const bool wasDrawing = drawing_;
    if (!wasDrawing) {
        begin();
    }
    // A target that is already drawing is read as it stands and left open. Otherwise it is opened
    // just for the read; if that fails the result is null, and the end below has nothing to undo.
    Image* image = drawing_ ? Image::createFromFramebuffer(0, 0, texture_->getPixelsWide(),
                                                           texture_->getPixelsHigh())
                            : nullptr;
    if (!wasDrawing) {
        end();
    }
    return image;
}

}  // namespace engine
