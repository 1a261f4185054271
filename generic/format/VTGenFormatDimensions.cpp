/*
 * Reads width and then height, both required; when only the height is absent, the new width is
 * already stored. Zero and negative numbers are accepted.
 */
#include "generic/format/VTGenFormatDimensions.h"

#include "generic/format/VTGenFormatNodes.h"

using VTGenFormatNodes::readRequiredInt;

VTGenFormatDimensions* VTGenFormatDimensions::create() {
    return engine::createObject<VTGenFormatDimensions>();
}

bool VTGenFormatDimensions::fromXML(const pugi::xml_node& node, engine::StringObject** error) {
    const VTGenFormatError report(error, VTGenFormatSource::kDimensions);
    return readRequiredInt(node, "width", width_, report) &&
           readRequiredInt(node, "height", height_, report);
}
