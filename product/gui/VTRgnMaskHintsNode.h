// The translucent veil over a clue pane that leaves one band of clues uncovered: a horizontal band
// around a y value for the row clues, a vertical one around an x value for the column clues.
// Created with the base node's init (engine::createObject).
#pragma once

#include "engine/base/Rect.h"
#include "product/gui/VTRgnBaseNode.h"

class VTRgnMaskHintsNode : public VTRgnBaseNode {
public:
    // The pane area, in the node's coordinates.
    virtual engine::Rect getFrame() const { return frame_; }
    virtual void setFrame(const engine::Rect& frame);
    // Half the thickness of the uncovered band.
    virtual float getMargin() const { return margin_; }
    virtual void setMargin(float margin) { changeLook(margin_, margin); }
    // The band's centre: a y value for row clues, an x value for column clues.
    virtual float getCenter() const { return center_; }
    virtual void setCenter(float center) { changeLook(center_, center); }
    virtual bool getIsRows() const { return isRows_; }
    virtual void setIsRows(bool rows) { changeLook(isRows_, rows); }

    void draw() override;

private:
    engine::Rect frame_;
    float margin_ = 0;
    float center_ = 0;
    bool isRows_ = false;
    float minX_ = 0;
    float minY_ = 0;
    float maxX_ = 0;
    float maxY_ = 0;
};
