/*
 * Holds one dimensions object, created by init, and lets it read its own child element. init must
 * come before fromXML, which dereferences that object and passes on its result.
 */
#include "generic/format/VTGenFormatData.h"

#include "generic/format/VTGenFormatError.h"

VTGenFormatData* VTGenFormatData::create() {
    return engine::createObject<VTGenFormatData>();
}

bool VTGenFormatData::init() {
    dimensions_.reset(VTGenFormatDimensions::create());
    return true;
}

bool VTGenFormatData::fromXML(const pugi::xml_node& node, engine::StringObject** error) {
    pugi::xml_node dimensions = node.child("dimensions");
    if (!dimensions) {
        return VTGenFormatError(error, VTGenFormatSource::kData).missing("dimensions");
    }
    return dimensions_->fromXML(dimensions, error);
}
