/*
 * Reads the region puzzle's data in a fixed order: the common part, the palette, then the regions.
 * The first step to fail ends the reading, and its error is the one the caller gets.
 */
#include "product/format/VTRgnFormatData.h"

#include "generic/format/VTGenFormatError.h"
#include "generic/format/VTGenFormatNodes.h"
#include "product/format/VTRgnFormatBlock.h"
#include "product/format/VTRgnFormatSource.h"

VTRgnFormatData* VTRgnFormatData::create() {
    return engine::createObject<VTRgnFormatData>();
}

bool VTRgnFormatData::init() {
    if (!VTGenFormatData::init()) {
        return false;
    }
    // fromXML reads into these two objects without a null check, so they must exist before any
    // reading starts.
    palette_.reset(VTGenFormatPalette::create());
    regions_.reset(engine::ObjectArray::create());
    return true;
}

bool VTRgnFormatData::fromXML(const pugi::xml_node& node, engine::StringObject** error) {
    if (!VTGenFormatData::fromXML(node, error)) {
        return false;
    }
    // A palette is required, unlike the regions: its absence is an error.
    pugi::xml_node palette = node.child("palette");
    if (!palette) {
        return VTGenFormatError(error, VTRgnFormatSource::kData).missing("palette");
    }
    if (!palette_->fromXML(palette, error)) {
        return false;
    }
    // Without "blocks" the board simply has no regions.
    return VTGenFormatNodes::readElements<VTRgnFormatBlock>(node.child("blocks"), "block",
                                                            *regions_, error);
}
