/*
 * Reads a hint's two coordinates and its colour, all required; the && chain stops at the first
 * absent attribute, and values read before it stay stored despite the failure.
 */
#include "generic/format/VTGenFormatColorHint.h"

#include "generic/format/VTGenFormatNodes.h"

using VTGenFormatNodes::readRequiredInt;

VTGenFormatColorHint* VTGenFormatColorHint::create() {
    return engine::createObject<VTGenFormatColorHint>();
}

bool VTGenFormatColorHint::fromXML(const pugi::xml_node& node, engine::StringObject** error) {
    const VTGenFormatError report(error, VTGenFormatSource::kColorHint);
    return readRequiredInt(node, "x", x_, report) && readRequiredInt(node, "y", y_, report) &&
           readRequiredInt(node, "color", color_, report);
}
