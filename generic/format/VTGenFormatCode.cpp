/*
 * Reads the three attributes that identify a puzzle's code from one XML element, and reports the
 * first missing one by name.
 */
#include "generic/format/VTGenFormatCode.h"

#include <array>

#include "generic/format/VTGenFormatError.h"

namespace {
// The order matters: fromXML stores entry 0 as the family, 1 as the variant and 2 as the model, so
// a change here needs the same change there.
constexpr std::array<const char*, 3> kAttributes = {"family", "variant", "model"};
}

VTGenFormatCode* VTGenFormatCode::create() {
    return engine::createObject<VTGenFormatCode>();
}

bool VTGenFormatCode::fromXML(const pugi::xml_node& node, engine::StringObject** error) {
    // All three are checked before any is stored: a code is replaced whole or not at all.
    std::array<pugi::xml_attribute, kAttributes.size()> values;
    for (size_t i = 0; i < kAttributes.size(); ++i) {
        values[i] = node.attribute(kAttributes[i]);
        if (!values[i]) {
            return VTGenFormatError(error, VTGenFormatSource::kCode).missing(kAttributes[i]);
        }
    }
    family_.reset(engine::StringObject::create(values[0].value()));
    variant_.reset(engine::StringObject::create(values[1].value()));
    model_.reset(engine::StringObject::create(values[2].value()));
    return true;
}
