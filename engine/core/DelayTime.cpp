/*
 * Builds an action from a duration alone; inherited timing does the waiting.
 */
#include "engine/core/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
    return createObject<DelayTime>(duration);
}

}  // namespace engine
