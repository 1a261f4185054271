/*
 * Decides in draw() between drawing content directly and showing a kept texture. A view that
 * differs from the last frame's invalidates the texture and draws directly; a steady one redraws
 * the changed box into the target and composites it. valid_ says that the texture can be shown
 * once changed_ has been redrawn, and changed_ gathers reported rectangles until then. If no
 * target can be had or drawn into, content is drawn directly.
 */
#include "engine/render/DrawingCache.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/RenderState.h"

namespace engine {

namespace {

// Lines and antialiased edges reach a little past what they were drawn for.
constexpr float kChangeMarginPixels = 2;

// Rounds outward so that partly covered pixels are included: 1.2 to 3.7 becomes 1 to 4, a width of
// 3. floor also rounds negative edges outward, where a plain cast would not.
PixelBox enclosingBox(const Rect& rect) {
    const auto left = static_cast<GLint>(std::floor(rect.getMinX()));
    const auto bottom = static_cast<GLint>(std::floor(rect.getMinY()));
    const auto right = static_cast<GLint>(std::ceil(rect.getMaxX()));
    const auto top = static_cast<GLint>(std::ceil(rect.getMaxY()));
    return {left, bottom, right - left, top - bottom};
}

}  // namespace

// Counts constructed caches for anyExists(); copying is deleted, so the constructor and destructor
// keep it exact.
int DrawingCache::liveCount_ = 0;

DrawingCache::DrawingCache() {
    ++liveCount_;
}

DrawingCache::~DrawingCache() {
    --liveCount_;
}

bool DrawingCache::View::operator==(const View& other) const {
    return modelviewProjection == other.modelviewProjection && viewport == other.viewport &&
           scissor == other.scissor && contextGeneration == other.contextGeneration;
}

void DrawingCache::invalidate() {
    valid_ = false;
    changed_.reset();
}

void DrawingCache::invalidateRect(const Rect& rect) {
    // An invalid cache is redrawn whole anyway. Otherwise changes merge into one bounding
    // rectangle, so two distant ones also redraw what lies between.
    if (valid_) {
        // A union with itself gives the rectangle a positive size.
        changed_ = (changed_ ? *changed_ : rect).unionWith(rect);
    }
}

DrawingCache::View DrawingCache::currentView() {
    const RenderState& state = RenderState::shared();
    const GlState& gl = GlState::shared();
    return {state.getModelviewProjection(), state.getViewport(), gl.getScissorBox(),
            gl.getContextGeneration()};
}

void DrawingCache::draw(const std::function<void()>& content) {
    const View view = currentView();
    if (lastView_ && !(*lastView_ == view)) {
        // Moving: a picture kept now would be stale by the next frame.
        lastView_ = view;
        invalidate();
        content();
        return;
    }
    lastView_ = view;
    if (!hasTarget(view.viewport)) {
        content();
        return;
    }
    const PixelBox visible = view.scissor ? *view.scissor : enclosingBox(view.viewport);
    // An invalid cache redraws all that is visible, a valid one its changed box, and with no
    // change there is no box and content isn't called.
    const std::optional<PixelBox> box = valid_ ? changedBox(view) : visible;
    // Cutting to the visible box loses nothing that shows: the scissor box is part of the view, so
    // a different one invalidates the picture.
    if (box && !redraw(box->intersection(visible), view, content)) {
        invalidate();
        content();
        return;
    }
    valid_ = true;
    changed_.reset();
    composite();
}

// A target of the viewport's size; a size the driver refused is not asked for again.
bool DrawingCache::hasTarget(const Rect& viewport) {
    const auto width = static_cast<int>(std::lround(viewport.size.width));
    const auto height = static_cast<int>(std::lround(viewport.size.height));
    const Texture* texture = target_ ? target_->getTexture() : nullptr;
    if (texture && texture->getPixelsWide() == width && texture->getPixelsHigh() == height) {
        return true;
    }
    if (refusedSize_ == std::make_pair(width, height)) {
        return false;
    }
    // The kept picture goes with the old target, so the new one must be filled whole.
    valid_ = false;
    target_.reset(OffscreenTarget::createWithPixels(width, height));
    if (!target_) {
        log(LogPriority::Warn, "engine", "drawing of %d x %d pixels is not cached", width, height);
        refusedSize_ = std::make_pair(width, height);
        return false;
    }
    // Texel for pixel: the nearest texel is the exact one, and the cheapest to read.
    target_->getTexture()->setAliasTexParameters();
    return true;
}

std::optional<PixelBox> DrawingCache::changedBox(const View& view) const {
    if (!changed_) {
        return std::nullopt;
    }
    const std::optional<Rect> pixels = RenderState::shared().toWindowPixels(*changed_);
    // If the rectangle can't be mapped to window pixels, the whole visible area is redrawn.
    if (!pixels) {
        return view.scissor ? view.scissor : enclosingBox(view.viewport);
    }
    const float m = kChangeMarginPixels;
    // With a margin of 2, pixels 10 to 20 become 8 to 22.
    return enclosingBox(Rect(pixels->getMinX() - m, pixels->getMinY() - m,
                             pixels->size.width + 2 * m, pixels->size.height + 2 * m));
}

bool DrawingCache::redraw(const PixelBox& box, const View& view,
                          const std::function<void()>& content) {
    // A change wholly outside the visible area needs no drawing and counts as success.
    if (box.isEmpty()) {
        return true;
    }
    if (!target_->beginInPlace()) {
        return false;
    }
    GlState& gl = GlState::shared();
    // The box is in window pixels while the texture begins at the viewport's corner, so that
    // corner is passed along.
    gl.beginViewportCopy(box, static_cast<GLint>(view.viewport.origin.x),
                         static_cast<GLint>(view.viewport.origin.y));
    // Clearing to transparent keeps blended content from mixing with its older picture, and lets
    // the background show through where nothing is drawn.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    content();
    gl.endViewportCopy();
    target_->end();
    return true;
}

// The texture over the whole viewport, texel for pixel, under the scissor box in force.
void DrawingCache::composite() const {
    RenderState& state = RenderState::shared();
    // The projection is saved by hand and the modelview on the matrix stack; both are put back
    // below. With both at identity, corners from -1 to 1 span the viewport exactly.
    const Matrix4 projection = state.getProjection();
    state.setProjection(Matrix4::identity());
    state.pushMatrix();
    state.loadIdentity();
    SpriteQuad quad;
    quad.bottomLeft = {-1, -1, 0, 0};
    quad.bottomRight = {1, -1, 1, 0};
    quad.topLeft = {-1, 1, 0, 1};
    quad.topRight = {1, 1, 1, 1};
    QuadRenderer& renderer = QuadRenderer::shared();
    renderer.addQuad(quad);
    renderer.flush(target_->getTexture(), BlendFunc::premultiplied());
    state.popMatrix();
    state.setProjection(projection);
}

}  // namespace engine
