#include "engine/scene/ImageBatch.h"

#include "engine/render/QuadRenderer.h"
#include "engine/render/RenderState.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ImageNode.h"

namespace engine {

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
    blend_ = BlendFunc::forTexture(texture->hasPremultipliedAlpha());
    return true;
}

bool ImageBatch::isBatched(const SceneNode* child) const {
    const auto* image = as<const ImageNode>(child);
    return image && image->getTexture() == texture_.get() && image->getChildrenCount() == 0;
}

void ImageBatch::visit() {
    if (!isVisible()) {
        return;
    }
    RenderState& state = RenderState::shared();
    QuadRenderer& renderer = QuadRenderer::shared();
    state.pushMatrix();
    state.multiplyMatrix(nodeToParentTransform());
    for (SceneNode* child : getChildren()) {
        // A hidden child draws nothing, batched or not: a board's blank marks are mostly hidden.
        if (!child->isVisible()) {
            continue;
        }
        if (!isBatched(child)) {
            renderer.flush(texture_.get(), blend_);
            child->visit();
        } else {
            renderer.addQuad(static_cast<ImageNode*>(child)->getQuad(),
                             child->nodeToParentTransform());
        }
    }
    renderer.flush(texture_.get(), blend_);
    state.popMatrix();
}

}  // namespace engine
