/*
 * Finds the root's header element and hands it to the header object that init created; the data
 * element is not read here, and setData is the way to supply one.
 */
#include "generic/format/VTGenFormatPuzzle.h"

#include "generic/format/VTGenFormatError.h"

VTGenFormatPuzzle* VTGenFormatPuzzle::create() {
    return engine::createObject<VTGenFormatPuzzle>();
}

bool VTGenFormatPuzzle::init() {
    header_.reset(VTGenFormatHeader::create());
    return true;
}

bool VTGenFormatPuzzle::fromXML(const pugi::xml_node& node, engine::StringObject** error) {
    pugi::xml_node header = node.child("header");
    if (!header) {
        return VTGenFormatError(error, VTGenFormatSource::kPuzzle).missing("header");
    }
    return header_->fromXML(header, error);
}
