// A node that, while cropping is on, clips its own drawing and its children's to the screen
// rectangle of one node (the crop node, or else its last child) with the scissor test. Crop nodes
// do not nest: a cropped visit always ends with scissoring off.
#pragma once

#include "engine/base/RefPtr.h"
#include "product/gui/VTRgnBaseNode.h"

class VTRgnCropNode : public VTRgnBaseNode {
public:
    static VTRgnCropNode* create();

    // Covers the window; no crop node, cropping off.
    bool init() override;

    virtual bool getCropEnabled() const { return cropEnabled_; }
    virtual void setCropEnabled(bool enabled) { changeLook(cropEnabled_, enabled); }
    virtual engine::SceneNode* getCropNode() const { return cropNode_.get(); }
    // Retained. Its position (not its anchor point) is the clip rectangle's corner.
    virtual void setCropNode(engine::SceneNode* node) {
        if (node != cropNode_.get()) {
            cropNode_.reset(node);
            setNeedsRedraw();
        }
    }

    void visit() override;

private:
    engine::SceneNode* clipNode() const;
    void beginScissor(const engine::SceneNode& clip) const;

    bool cropEnabled_ = false;
    engine::RefPtr<engine::SceneNode> cropNode_;
};
