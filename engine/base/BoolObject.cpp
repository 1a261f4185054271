/*
 * Boxes a bool through createObject; a copy is a separate object from newObject.
 */
#include "engine/base/BoolObject.h"

namespace engine {

BoolObject* BoolObject::create(bool value) {
    return createObject<BoolObject>(value);
}

RefObject* BoolObject::copyWithZone(CopyZone*) const {
    return newObject<BoolObject>(value_);
}

}  // namespace engine
