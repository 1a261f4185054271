/*
 * Reads a region puzzle document by letting the base class take the header and handing the "data"
 * element to the region data object.
 */
#include "product/format/VTRgnFormatPuzzle.h"

#include "generic/format/VTGenFormatError.h"
#include "product/format/VTRgnFormatSource.h"

VTRgnFormatPuzzle* VTRgnFormatPuzzle::create() {
    return engine::createObject<VTRgnFormatPuzzle>();
}

bool VTRgnFormatPuzzle::init() {
    if (!VTGenFormatPuzzle::init()) {
        return false;
    }
    // Set here because fromXML uses getData() unchecked, and it must be the region type for the
    // palette and blocks to be read.
    setData(VTRgnFormatData::create());
    return true;
}

bool VTRgnFormatPuzzle::fromXML(const pugi::xml_node& node, engine::StringObject** error) {
    if (!VTGenFormatPuzzle::fromXML(node, error)) {
        return false;
    }
    pugi::xml_node data = node.child("data");
    if (!data) {
        return VTGenFormatError(error, VTRgnFormatSource::kPuzzle).missing("data");
    }
    return getData()->fromXML(data, error);
}
