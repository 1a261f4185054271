// The region puzzle's document: the common header and the region data.
#pragma once

#include <pugixml.hpp>

#include "generic/format/VTGenFormatPuzzle.h"
#include "product/format/VTRgnFormatData.h"

class VTRgnFormatPuzzle : public VTGenFormatPuzzle {
public:
    static VTRgnFormatPuzzle* create();
    bool init();

    // Reads the header, then the root's "data".
    bool fromXML(const pugi::xml_node& node, engine::StringObject** error) override;
};
