// The holder of one clue pane's completed-line markers: it draws the triangles of its visible
// markers together, in one draw however many there are, instead of visiting each marker.
#pragma once

#include "engine/scene/SceneNode.h"

class VTRgnCompletedLinesNode : public engine::SceneNode {
public:
    static VTRgnCompletedLinesNode* create();

    void visit() override;
};
