/*
 * Keeps one list of paths, created by init, that fromXML empties and refills and toXML writes back
 * in order.
 */
#include "generic/format/VTGenFormatPathGroup.h"

#include "generic/format/VTGenFormatNodes.h"
#include "generic/format/VTGenFormatPath.h"

VTGenFormatPathGroup* VTGenFormatPathGroup::create() {
    return engine::createObject<VTGenFormatPathGroup>();
}

bool VTGenFormatPathGroup::init() {
    paths_.reset(engine::ObjectArray::create());
    return true;
}

bool VTGenFormatPathGroup::fromXML(const pugi::xml_node& node, engine::StringObject** error) {
    // A path without a colour fails the group, with the earlier paths left in the list.
    return VTGenFormatNodes::readElements<VTGenFormatPath>(node, "path", *paths_, error);
}

bool VTGenFormatPathGroup::toXML(pugi::xml_node& node) const {
    VTGenFormatNodes::writeElements<VTGenFormatPath>(node, "path", *paths_);
    return true;
}
