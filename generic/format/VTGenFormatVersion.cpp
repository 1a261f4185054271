/*
 * Reads the major number, then the minor one; a failed major ends the read at once, so minor_ then
 * keeps its earlier value.
 */
#include "generic/format/VTGenFormatVersion.h"

#include "generic/format/VTGenFormatNodes.h"

using VTGenFormatNodes::readRequiredInt;

VTGenFormatVersion* VTGenFormatVersion::create() {
    return engine::createObject<VTGenFormatVersion>();
}

bool VTGenFormatVersion::fromXML(const pugi::xml_node& node, engine::StringObject** error) {
    const VTGenFormatError report(error, VTGenFormatSource::kVersion);
    return readRequiredInt(node, "major", major_, report) &&
           readRequiredInt(node, "minor", minor_, report);
}
