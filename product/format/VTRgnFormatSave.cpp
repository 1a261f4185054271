/*
 * Reads and writes the player's progress on a region puzzle. The painted regions are stored only
 * while the puzzle is unsolved, and reading follows the same rule, so a solved save needs no
 * "data" element here.
 */
#include "product/format/VTRgnFormatSave.h"

#include "generic/format/VTGenFormatError.h"
#include "generic/format/VTGenFormatNodes.h"
#include "product/format/VTRgnFormatBlock.h"
#include "product/format/VTRgnFormatSource.h"

VTRgnFormatSave* VTRgnFormatSave::create() {
    return engine::createObject<VTRgnFormatSave>();
}

bool VTRgnFormatSave::init() {
    regions_.reset(engine::ObjectArray::create());
    return true;
}

bool VTRgnFormatSave::fromXML(const pugi::xml_node& node, engine::StringObject** error) {
    // A null node stands for no save and is a success: the object keeps its initial state and an
    // empty region list.
    if (!node) {
        return true;
    }
    if (!VTGenFormatSave::fromXML(node, error)) {
        return false;
    }
    // A solved board takes the solution as its colouring; the regions are not needed.
    if (getSolved()) {
        return true;
    }
    pugi::xml_node data = node.child("data");
    if (!data) {
        return VTGenFormatError(error, VTRgnFormatSource::kSave).missing("data");
    }
    return VTGenFormatNodes::readElements<VTRgnFormatBlock>(data.child("regions"), "region",
                                                            *regions_, error);
}

bool VTRgnFormatSave::toXML(pugi::xml_node& node) const {
    VTGenFormatSave::toXML(node);
    if (getSolved() || regions_->empty()) {
        return true;
    }
    // Relies on the base call having added "data". On a null node pugixml's append_child only
    // returns another null node, so the regions would be dropped without an error.
    pugi::xml_node regions = node.child("data").append_child("regions");
    VTGenFormatNodes::writeElements<VTRgnFormatBlock>(regions, "region", *regions_);
    return true;
}
