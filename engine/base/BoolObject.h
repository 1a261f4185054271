// A boxed bool.
#pragma once

#include "engine/base/RefObject.h"

namespace engine {

// Only init() writes the value and there is no setter, so holders of one box all read the same
// bool.
class BoolObject final : public RefObject {
public:
    static BoolObject* create(bool value);
    bool init(bool value) {
        value_ = value;
        return true;
    }
    RefObject* copyWithZone(CopyZone* zone) const override;
    bool getValue() const { return value_; }

private:
    bool value_ = false;
};

}  // namespace engine
