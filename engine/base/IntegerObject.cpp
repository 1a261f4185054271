/*
 * Boxes an int through createObject; a copy is a separate object made with newObject.
 */
#include "engine/base/IntegerObject.h"

namespace engine {

IntegerObject* IntegerObject::create(int value) {
    return createObject<IntegerObject>(value);
}

RefObject* IntegerObject::copyWithZone(CopyZone*) const {
    return newObject<IntegerObject>(value_);
}

}  // namespace engine
