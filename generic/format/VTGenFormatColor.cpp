/*
 * Fills one palette colour from its element, the id first and then the hexadecimal text, and stops
 * at the first absent attribute.
 */
#include "generic/format/VTGenFormatColor.h"

#include <cstdlib>

#include "generic/format/VTGenFormatNodes.h"

namespace {
constexpr int kRgbBase = 16;
}

VTGenFormatColor* VTGenFormatColor::create() {
    return engine::createObject<VTGenFormatColor>();
}

bool VTGenFormatColor::fromXML(const pugi::xml_node& node, engine::StringObject** error) {
    const VTGenFormatError report(error, VTGenFormatSource::kColor);
    if (!VTGenFormatNodes::readRequiredInt(node, "id", id_, report)) {
        return false;
    }
    pugi::xml_attribute rgb = node.attribute("rgb");
    // Only absence fails: "FF8000" gives 16744448, and text with no leading hexadecimal digits
    // gives 0.
    if (!rgb) {
        return report.missing("rgb");
    }
    // The C conversion: an optional "0x", then hexadecimal digits as far as they go.
    rgb_ = static_cast<int>(std::strtol(rgb.value(), nullptr, kRgbBase));
    return true;
}
