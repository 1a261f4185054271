/*
 * Reads and writes the marks of one cell, a required index attribute and the marks as
 * space-separated text.
 */
#include "generic/format/VTGenFormatPencilMark.h"

#include "generic/format/VTGenFormatNodes.h"

VTGenFormatPencilMark* VTGenFormatPencilMark::create() {
    return engine::createObject<VTGenFormatPencilMark>();
}

bool VTGenFormatPencilMark::init() {
    marks_.reset(engine::ObjectArray::create());
    return true;
}

bool VTGenFormatPencilMark::fromXML(const pugi::xml_node& node, engine::StringObject** error) {
    const VTGenFormatError report(error, VTGenFormatSource::kPencilMark);
    // Tested first, so a failed read changes neither the index nor the marks.
    if (!VTGenFormatNodes::readRequiredInt(node, "index", index_, report)) {
        return false;
    }
    // An element without text gives an empty list, not a failure.
    marks_.reset(VTGenFormatNodes::splitText(node));
    return true;
}

bool VTGenFormatPencilMark::toXML(pugi::xml_node& node) const {
    node.append_attribute("index") = index_;
    VTGenFormatNodes::appendJoinedText(node, marks_.get());
    return true;
}
