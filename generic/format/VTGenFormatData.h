// The puzzle file's "data" element as every family has it: the board's dimensions. Each
// product's data element derives from it and reads its own pieces.
#pragma once

#include <pugixml.hpp>

#include "engine/base/RefPtr.h"
#include "engine/base/StringObject.h"
#include "generic/format/VTGenFormatDimensions.h"

class VTGenFormatData : public engine::RefObject {
public:
    static VTGenFormatData* create();
    bool init();

    virtual VTGenFormatDimensions* getDimensions() const { return dimensions_.get(); }
    virtual bool fromXML(const pugi::xml_node& node, engine::StringObject** error);

private:
    engine::RefPtr<VTGenFormatDimensions> dimensions_;
};
