/*
 * Reads and writes one path, its colour and id as attributes and its cells as space-separated
 * text.
 */
#include "generic/format/VTGenFormatPath.h"

#include "generic/format/VTGenFormatNodes.h"

VTGenFormatPath* VTGenFormatPath::create() {
    return engine::createObject<VTGenFormatPath>();
}

bool VTGenFormatPath::init() {
    cells_.reset(engine::ObjectArray::create());
    return true;
}

bool VTGenFormatPath::fromXML(const pugi::xml_node& node, engine::StringObject** error) {
    const VTGenFormatError report(error, VTGenFormatSource::kPath);
    if (!VTGenFormatNodes::readRequiredInt(node, "color", colorId_, report)) {
        return false;
    }
    // An absent id keeps the field's present value, -1 on a new object, and toXML writes that -1
    // out like any other id.
    VTGenFormatNodes::readOptionalInt(node, "id", id_);
    cells_.reset(VTGenFormatNodes::splitText(node));
    return true;
}

bool VTGenFormatPath::toXML(pugi::xml_node& node) const {
    node.append_attribute("color") = colorId_;
    node.append_attribute("id") = id_;
    VTGenFormatNodes::appendJoinedText(node, cells_.get());
    return true;
}
