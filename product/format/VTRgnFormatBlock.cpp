/*
 * Reads, writes and copies one region: its colour, its id and its cells. The cells are held as
 * numbers for use and as text for writing, both filled by one split of the element's text.
 */
#include "product/format/VTRgnFormatBlock.h"

#include "generic/format/VTGenFormatNodes.h"
#include "product/format/VTRgnFormatSource.h"

namespace {
// A region's id when it has none.
constexpr int kNoRegionId = -1;
}  // namespace

VTRgnFormatBlock* VTRgnFormatBlock::create() {
    return engine::createObject<VTRgnFormatBlock>();
}

engine::ObjectArray* VTRgnFormatBlock::getCellsCoordinates() const {
    return VTGenFormatNodes::splitText(coordinates_);
}

// A zone whose target is some other type is treated like no zone at all: a new block is made.
engine::RefObject* VTRgnFormatBlock::copyWithZone(engine::CopyZone* zone) const {
    auto* target = zone ? engine::as<VTRgnFormatBlock>(zone->target) : nullptr;
    if (!target) {
        target = engine::newObject<VTRgnFormatBlock>();
    }
    copyInto(*target);
    return target;
}

void VTRgnFormatBlock::copyInto(VTRgnFormatBlock& target) const {
    if (&target == this) {
        return;
    }
    target.colorId_ = colorId_;
    // A new id object is boxed, so the two blocks never share one; a block without an id clears
    // the target's.
    target.regionId_.reset(regionId_ ? engine::IntegerObject::create(regionId_->getValue())
                                     : nullptr);
    target.coordinates_ = coordinates_;
}

// Fields are stored as they are read, so a failure can leave the block partly filled, for example
// with a colour but no cells.
bool VTRgnFormatBlock::fromXML(const pugi::xml_node& node, engine::StringObject** error) {
    const VTGenFormatError report(error, VTRgnFormatSource::kBlock);
    if (!VTGenFormatNodes::readRequiredInt(node, "color", colorId_, report)) {
        return false;
    }
    pugi::xml_attribute id = node.attribute("id");
    if (!id) {
        return report.missing("id");
    }
    regionId_.reset(engine::IntegerObject::create(id.as_int()));
    coordinates_ = VTGenFormatNodes::splitNumbers(node);
    // Whole column and row pairs, at least one.
    const size_t count = coordinates_.values.size();
    // "3 4 3 5" gives four numbers and passes as two cells, column 3 row 4 and column 3 row 5; "3
    // 4 3" is refused.
    if (count == 0 || count % 2 != 0) {
        return report.missing("coordinates");
    }
    return true;
}

bool VTRgnFormatBlock::toXML(pugi::xml_node& node) const {
    node.append_attribute("color") = colorId_;
    // A block without an id is written as -1, which fromXML reads back as an ordinary id and not
    // as none.
    node.append_attribute("id") = regionId_ ? regionId_->getValue() : kNoRegionId;
    VTGenFormatNodes::appendText(node, coordinates_.text);
    return true;
}
