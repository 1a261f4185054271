#include "engine/scene/SceneChange.h"

namespace engine {

// The first frame is always wanted.
bool SceneChange::pending_ = true;

}  // namespace engine
