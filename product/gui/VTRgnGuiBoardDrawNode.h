// A cropping node whose own drawing is done by its delegate (the region board draws its grid
// lines, region borders and outlines this way).
#pragma once

#include "product/gui/VTRgnCropNode.h"
#include "product/gui/VTRgnGuiBoardDrawNodeDelegate.h"

class VTRgnGuiBoardDrawNode : public VTRgnCropNode {
public:
    static VTRgnGuiBoardDrawNode* create();

    bool init() override;
    // Not retained: the delegate must outlive the node or clear itself.
    void setWeakDelegate(VTRgnGuiBoardDrawNodeDelegate* delegate) { weakDelegate_ = delegate; }

    // Without a delegate the node draws nothing of its own.
    void draw() override;

private:
    VTRgnGuiBoardDrawNodeDelegate* weakDelegate_ = nullptr;
};
