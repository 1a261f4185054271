/*
 * Reads and writes one grid row, its number as an attribute and its cells as space-separated text.
 */
#include "generic/format/VTGenFormatRow.h"

#include "generic/format/VTGenFormatNodes.h"

VTGenFormatRow* VTGenFormatRow::create() {
    return engine::createObject<VTGenFormatRow>();
}

bool VTGenFormatRow::init() {
    cells_.reset(engine::ObjectArray::create());
    return true;
}

bool VTGenFormatRow::fromXML(const pugi::xml_node& node, engine::StringObject** error) {
    // A new row without "y" keeps -1, which succeeds here but is refused by VTGenFormatGrid.
    VTGenFormatNodes::readOptionalInt(node, "y", y_);
    if (!node.text()) {
        return VTGenFormatError(error, VTGenFormatSource::kRow).missing("text()");
    }
    cells_.reset(VTGenFormatNodes::splitText(node));
    return true;
}

bool VTGenFormatRow::toXML(pugi::xml_node& node) const {
    node.append_attribute("y") = y_;
    VTGenFormatNodes::appendJoinedText(node, cells_.get());
    return true;
}
