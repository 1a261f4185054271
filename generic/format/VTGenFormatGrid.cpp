#include "generic/format/VTGenFormatGrid.h"

#include "generic/format/VTGenFormatError.h"
#include "generic/format/VTGenFormatRow.h"

VTGenFormatGrid* VTGenFormatGrid::create() {
    return engine::createObject<VTGenFormatGrid>();
}

bool VTGenFormatGrid::init() {
    rows_.reset(engine::ObjectArray::create());
    return true;
}

bool VTGenFormatGrid::fromXML(const pugi::xml_node& node, engine::StringObject** error) {
    rows_->removeAllObjects();
    for (const pugi::xml_node& element : node.children("row")) {
        VTGenFormatRow* row = VTGenFormatRow::create();
        if (!row->fromXML(element, error)) {
            return false;
        }
        // A row goes to the position of its number, which must lie among the rows read so far
        // (or just after them): a missing or negative number has no position.
        const int y = row->getY();
        if (y < 0 || y > static_cast<int>(rows_->count())) {
            return VTGenFormatError(error, VTGenFormatSource::kGrid).invalid("y");
        }
        rows_->insertObject(row, static_cast<size_t>(y));
    }
    return true;
}

bool VTGenFormatGrid::toXML(pugi::xml_node& node) {
    int y = 0;
    for (engine::RefObject* object : *rows_) {
        auto* row = static_cast<VTGenFormatRow*>(object);
        row->setY(y++);
        pugi::xml_node element = node.append_child("row");
        row->toXML(element);
    }
    return true;
}
