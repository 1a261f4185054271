/*
 * Sets the target node's opacity from the progress, rounded to the nearest step: 0.25 gives 255 *
 * 0.75 = 191.25, so 191.
 */
#include "engine/scene/FadeOutAnimation.h"

#include <cmath>

#include "engine/scene/SceneNode.h"

namespace engine {

FadeOutAnimation* FadeOutAnimation::create(float duration) {
    return createObject<FadeOutAnimation>(duration);
}

void FadeOutAnimation::update(float progress) {
    if (auto* node = as<SceneNode>(getTarget())) {
        node->setOpacity(static_cast<uint8_t>(std::lround(255 * (1 - progress))));
    }
}

}  // namespace engine
