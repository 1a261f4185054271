/*
 * Fills a clue block from one XML element, storing each value as it is read, so a block refused
 * for missing text has already taken its new type.
 */
#include "generic/format/VTGenFormatBlock.h"

#include "generic/format/VTGenFormatNodes.h"

using VTGenFormatNodes::readOptionalInt;

VTGenFormatBlock* VTGenFormatBlock::create() {
    return engine::createObject<VTGenFormatBlock>();
}

bool VTGenFormatBlock::fromXML(const pugi::xml_node& node, engine::StringObject** error) {
    const VTGenFormatError report(error, VTGenFormatSource::kBlock);
    pugi::xml_attribute type = node.attribute("type");
    if (!type) {
        return report.missing("type");
    }
    type_.reset(engine::StringObject::create(type.value()));
    // Older files name the sum "value".
    readOptionalInt(node, node.attribute("sum") ? "sum" : "value", sum_);
    readOptionalInt(node, "x", x_);
    readOptionalInt(node, "y", y_);
    // pugixml's text() tests false when the element holds no character data, so a block without a
    // cell list is refused.
    if (!node.text()) {
        return report.missing("text()");
    }
    cells_.reset(VTGenFormatNodes::splitText(node));
    return true;
}
