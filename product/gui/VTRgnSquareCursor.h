// The precision cursor's visible mark: a square outline with rounded corners, half the frame's
// width across and centred in it, whose line keeps a readable thickness at any board zoom. It is
// drawn only while the aim is shown.
#pragma once

#include "engine/base/Color3B.h"
#include "engine/base/Rect.h"
#include "generic/gui/VTGenGuiCursor.h"

class VTRgnSquareCursor : public VTGenGuiCursor {
public:
    static VTRgnSquareCursor* create(const engine::Rect& frame);

    virtual bool getShowAim() const { return showAim_; }
    virtual void setShowAim(bool show) { changeLook(showAim_, show); }
    using VTGenGuiCursor::init;
    // Bounded like every cursor; the frame is in the cursor's own coordinates.
    virtual bool init(const engine::Rect& frame);

    void draw() override;

private:
    bool showAim_ = false;
    engine::Rect frame_;
    engine::Color3B cursorColor_;
};
