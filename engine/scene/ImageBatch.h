// A node whose image-node children that show its texture are drawn together, in one draw call
// per run of such children (all of them, when every child shares the texture). Other children,
// and image nodes with children of their own, are visited as usual, in z-order.
#pragma once

#include <cstddef>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneNode.h"

namespace engine {

class ImageNode;

class ImageBatch : public SceneNode {
public:
    // The capacity only reserves room for that many children.
    static ImageBatch* create(Texture* texture, size_t capacity);
    // An image asset by name; null (and logged) when it cannot be loaded.
    static ImageBatch* create(const std::string& imageName, size_t capacity);

    bool init(Texture* texture, size_t capacity);

    Texture* getTexture() const { return texture_.get(); }
    size_t getCapacity() const { return capacity_; }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void visit() override;

private:
    bool isBatched(const SceneNode* child) const;

    RefPtr<Texture> texture_;
    size_t capacity_ = 0;
    BlendFunc blend_;
};

}  // namespace engine
