/*
 * Draws children that show the batch's texture through the shared QuadRenderer, and lets the
 * others draw themselves in their place in the order. Change notices only mark slots or the whole
 * list; visit brings the slots up to date before it draws. Each slot stores how its child is drawn
 * and, if batched, its corners in the batch's space. Slots are grouped into runs of kChunkSlots
 * whose joint bounds let visit skip what lies outside the visible rectangle.
 */
#include "engine/scene/ImageBatch.h"

#include <algorithm>
#include <cmath>

#include "engine/render/QuadRenderer.h"
#include "engine/render/RenderState.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ImageNode.h"

namespace engine {

namespace {

// A quad this close to the visible part may still touch its edge pixels.
constexpr float kCullMarginPixels = 1;

}  // namespace

ImageBatch* ImageBatch::create(Texture* texture, size_t capacity) {
    return createObject<ImageBatch>(texture, capacity);
}

ImageBatch* ImageBatch::create(const std::string& imageName, size_t capacity) {
    Texture* texture = TextureCache::shared().addImage(imageName);
    return texture ? create(texture, capacity) : nullptr;
}

bool ImageBatch::init(Texture* texture, size_t capacity) {
    if (!texture || !SceneNode::init()) {
        return false;
    }
    texture_.reset(texture);
    capacity_ = capacity;
    // Chosen once from the texture's alpha flag; a later change of that flag does not reach
    // blend_.
    blend_ = BlendFunc::forTexture(texture->hasPremultipliedAlpha());
    slotChildren_.reserve(capacity);
    return true;
}

bool ImageBatch::isBatched(const SceneNode* child) const {
    const auto* image = as<const ImageNode>(child);
    return image && image->getTexture() == texture_.get() && image->getChildrenCount() == 0;
}

void ImageBatch::onChildChanged(const SceneNode& child) {
    // Other kinds are visited as they are, and a stale list is built again whole anyway.
    const auto* image = as<const ImageNode>(&child);
    if (!image || slotsStale_) {
        return;
    }
    // The slot number on the node may come from another batch or an older order, so it counts only
    // if this child is found in that slot. Otherwise the next visit rebuilds the whole list.
    const size_t slot = image->getBatchSlot();
    if (slot < slotChildren_.size() && slotChildren_[slot] == &child) {
        changedSlots_.push_back(slot);
    } else {
        slotsStale_ = true;
    }
}

void ImageBatch::onChildListChanged() {
    slotsStale_ = true;
    // The recorded numbers refer to the old order, and the rebuild covers every slot anyway.
    changedSlots_.clear();
}

Rect ImageBatch::Corners::getBounds() const {
    // A negative scale swaps the corners: x values of 30 and 10 give a left edge at 10 and a width
    // of 20.
    return {std::min(bottomLeft.x, topRight.x), std::min(bottomLeft.y, topRight.y),
            std::abs(topRight.x - bottomLeft.x), std::abs(topRight.y - bottomLeft.y)};
}

void ImageBatch::updateSlot(size_t slot) {
    const SceneNode* child = slotChildren_[slot];
    if (!child->isVisible()) {
        slotKinds_[slot] = SlotKind::Hidden;
        return;
    }
    const AffineTransform transform = child->nodeToParentTransform();
    // With b or c non-zero the quad is no longer aligned to the axes and two corners cannot
    // describe it, so the child draws itself. slotCorners_ is left alone here, as it is read only
    // for batched slots.
    if (!isBatched(child) || transform.b != 0 || transform.c != 0) {
        slotKinds_[slot] = SlotKind::Visited;
        return;
    }
    const SpriteQuad& quad = static_cast<const ImageNode*>(child)->getQuad();
    slotKinds_[slot] = SlotKind::Batched;
    slotCorners_[slot] = {transform.apply(Point(quad.bottomLeft.x, quad.bottomLeft.y)),
                          transform.apply(Point(quad.topRight.x, quad.topRight.y))};
}

// The child's texture coordinates and colours at its corners in the batch's space.
SpriteQuad ImageBatch::quadOf(size_t slot) const {
    SpriteQuad quad = static_cast<const ImageNode*>(slotChildren_[slot])->getQuad();
    const Corners& corners = slotCorners_[slot];
    quad.bottomLeft.x = quad.topLeft.x = corners.bottomLeft.x;
    quad.bottomRight.x = quad.topRight.x = corners.topRight.x;
    quad.bottomLeft.y = quad.bottomRight.y = corners.bottomLeft.y;
    quad.topLeft.y = quad.topRight.y = corners.topRight.y;
    return quad;
}

void ImageBatch::updateChunk(size_t chunk) {
    Chunk& run = chunks_[chunk];
    // Starts from nothing, so bounds can also shrink. A run of hidden children ends up without
    // bounds and is skipped by visit.
    run = Chunk();
    const size_t end = std::min(slotKinds_.size(), (chunk + 1) * kChunkSlots);
    for (size_t i = chunk * kChunkSlots; i < end; ++i) {
        if (slotKinds_[i] == SlotKind::Visited) {
            run.hasVisited = true;
        } else if (slotKinds_[i] == SlotKind::Batched) {
            const Rect bounds = slotCorners_[i].getBounds();
            run.bounds = run.bounds ? run.bounds->unionWith(bounds) : bounds;
        }
    }
}

void ImageBatch::updateSlots() {
    if (slotsStale_) {
        const auto& children = getChildren();
        slotChildren_.assign(children.begin(), children.end());
        slotKinds_.resize(children.size());
        slotCorners_.resize(children.size());
        for (size_t i = 0; i < children.size(); ++i) {
            if (auto* image = as<ImageNode>(children[i])) {
                image->setBatchSlot(i);
            }
            updateSlot(i);
        }
        // Rounds up: 130 children give (130 + 63) / 64 = 3 runs, the last holding slots 128 and
        // 129.
        chunks_.resize((children.size() + kChunkSlots - 1) / kChunkSlots);
        for (size_t chunk = 0; chunk < chunks_.size(); ++chunk) {
            updateChunk(chunk);
        }
        slotsStale_ = false;
    } else if (!changedSlots_.empty()) {
        std::vector<size_t> chunks;
        for (size_t slot : changedSlots_) {
            updateSlot(slot);
            chunks.push_back(slot / kChunkSlots);
        }
        // Slots 3, 70 and 5 give runs 0, 1 and 0. Sorting brings the repeats together for unique,
        // so each run is computed once, after its slots are up to date.
        std::sort(chunks.begin(), chunks.end());
        chunks.erase(std::unique(chunks.begin(), chunks.end()), chunks.end());
        for (size_t chunk : chunks) {
            updateChunk(chunk);
        }
    }
    changedSlots_.clear();
}

void ImageBatch::drawChunk(size_t chunk, const std::optional<Rect>& visible) {
    QuadRenderer& renderer = QuadRenderer::shared();
    const size_t end = std::min(slotKinds_.size(), (chunk + 1) * kChunkSlots);
    for (size_t i = chunk * kChunkSlots; i < end; ++i) {
        switch (slotKinds_[i]) {
            case SlotKind::Hidden:
                break;
            case SlotKind::Visited:
                // The quads queued so far come earlier in drawing order, so they have to go out
                // before this child draws itself.
                renderer.flush(texture_.get(), blend_);
                slotChildren_[i]->visit();
                break;
            case SlotKind::Batched:
                if (!visible || slotCorners_[i].getBounds().intersectsRect(*visible)) {
                    renderer.addQuad(quadOf(i));
                }
                break;
        }
    }
}

void ImageBatch::visit() {
    // While the batch is hidden, pending changes stay recorded until the next visible visit.
    if (!isVisible()) {
        return;
    }
    updateSlots();
    RenderState& state = RenderState::shared();
    state.pushMatrix();
    // Has to precede getVisibleRect, whose result is compared with corners in the batch's space.
    state.multiplyMatrix(nodeToParentTransform());
    // Children outside the viewport or scissor box are not sent: zoomed in, a big board shows
    // few of its cells, and a drawing cache redraws only what changed.
    const std::optional<Rect> visible = state.getVisibleRect(kCullMarginPixels);
    for (size_t chunk = 0; chunk < chunks_.size(); ++chunk) {
        const Chunk& run = chunks_[chunk];
        const bool seen = run.bounds && (!visible || run.bounds->intersectsRect(*visible));
        if (run.hasVisited || seen) {
            drawChunk(chunk, visible);
        }
    }
    // Sends the remaining quads while the batch's matrix is still in place, since their corners
    // are in its space.
    QuadRenderer::shared().flush(texture_.get(), blend_);
    state.popMatrix();
}

}  // namespace engine
