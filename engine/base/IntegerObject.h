// A boxed int.
#pragma once

#include "engine/base/RefObject.h"

namespace engine {

// Only init() writes the value and there is no setter, so holders of one box all read the same
// int.
class IntegerObject final : public RefObject {
public:
    static IntegerObject* create(int value);
    bool init(int value) {
        value_ = value;
        return true;
    }
    RefObject* copyWithZone(CopyZone* zone) const override;
    int getValue() const { return value_; }

private:
    int value_ = 0;
};

}  // namespace engine
