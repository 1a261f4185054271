/*
 * Reads a palette's declared size, then its colours in document order, refilling one list in
 * place. A failed read therefore leaves the new size and the colours accepted so far.
 */
#include "generic/format/VTGenFormatPalette.h"

#include "generic/format/VTGenFormatColor.h"
#include "generic/format/VTGenFormatNodes.h"

VTGenFormatPalette* VTGenFormatPalette::create() {
    return engine::createObject<VTGenFormatPalette>();
}

bool VTGenFormatPalette::init() {
    colors_.reset(engine::ObjectArray::create());
    return true;
}

bool VTGenFormatPalette::fromXML(const pugi::xml_node& node, engine::StringObject** error) {
    const VTGenFormatError report(error, VTGenFormatSource::kPalette);
    if (!VTGenFormatNodes::readRequiredInt(node, "size", size_, report)) {
        return false;
    }
    colors_->removeAllObjects();
    for (const pugi::xml_node& element : node.children("color")) {
        VTGenFormatColor* color = VTGenFormatColor::create();
        if (!color->fromXML(element, error)) {
            return false;
        }
        // Position must equal id: only the next id in ascending order from 0 can be placed.
        if (color->getId() != static_cast<int>(colors_->count())) {
            // With two colours stored the next id must be 2: a repeated 1 or an early 3 fails.
            return report.invalid("id");
        }
        colors_->addObject(color);
    }
    // The total is known only after the loop; a size of 3 with two colours fails, and 0 with none
    // passes.
    if (static_cast<int>(colors_->count()) != size_) {
        return report.invalid("size");
    }
    return true;
}
