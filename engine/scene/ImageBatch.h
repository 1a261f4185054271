// A node whose image-node children that show its texture are drawn together, in one draw call
// per run of such children (all of them, when every child shares the texture). Other children,
// and image nodes with children of their own, are visited as usual, in z-order. The batch keeps
// each child's corners in its own space and moves again only those of children that changed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/SpriteQuad.h"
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

    using SceneNode::init;
    bool init(Texture* texture, size_t capacity);

    Texture* getTexture() const { return texture_.get(); }
    size_t getCapacity() const { return capacity_; }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void visit() override;

protected:
    void onChildChanged(const SceneNode& child) override;
    void onChildListChanged() override;

private:
    // How a child in drawing order is drawn.
    enum class SlotKind : uint8_t { Hidden, Batched, Visited };
    // Where a batched child's bottom-left and top-right corners lie in the batch's space; nodes
    // only scale and move, so the other two follow.
    struct Corners {
        Point bottomLeft;
        Point topRight;

        Rect getBounds() const;
    };
    // A run of consecutive slots: what its batched children cover, and whether it holds a child
    // that is visited. Children added one after the other usually lie side by side (a board's
    // cells by row), so a pass skips most runs that lie outside what is visible.
    struct Chunk {
        std::optional<Rect> bounds;
        bool hasVisited = false;
    };
    static constexpr size_t kChunkSlots = 64;

    bool isBatched(const SceneNode* child) const;
    void updateSlots();
    void updateSlot(size_t slot);
    void updateChunk(size_t chunk);
    SpriteQuad quadOf(size_t slot) const;
    void drawChunk(size_t chunk, const std::optional<Rect>& visible);

    RefPtr<Texture> texture_;
    size_t capacity_ = 0;
    BlendFunc blend_;
    // One entry per child, in drawing order, kept apart so that a pass over thousands of
    // children reads only what it tests.
    std::vector<SceneNode*> slotChildren_;
    std::vector<SlotKind> slotKinds_;
    std::vector<Corners> slotCorners_;
    std::vector<Chunk> chunks_;
    std::vector<size_t> changedSlots_;
    bool slotsStale_ = true;
};

}  // namespace engine
