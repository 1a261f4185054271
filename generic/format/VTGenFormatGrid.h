// A family grid described row by row: the rows in order of their row number.
#pragma once

#include <pugixml.hpp>

#include "engine/base/ObjectArray.h"
#include "engine/base/RefPtr.h"
#include "engine/base/StringObject.h"

class VTGenFormatGrid : public engine::RefObject {
public:
    static VTGenFormatGrid* create();
    bool init();

    // The VTGenFormatRow objects.
    virtual engine::ObjectArray* getRows() const { return rows_.get(); }
    virtual bool fromXML(const pugi::xml_node& node, engine::StringObject** error);
    // Numbers the rows by their position (0, 1, ...) and writes one "row" element each.
    virtual bool toXML(pugi::xml_node& node);

private:
    engine::RefPtr<engine::ObjectArray> rows_;
};
