// The root of a scene that the stage runs or pushes: a node the size of the window whose origin is
// at its position.
#pragma once

#include "engine/scene/SceneNode.h"

namespace engine {

class Screen : public SceneNode {
public:
    static Screen* create();
    bool init() override;
};

}  // namespace engine
