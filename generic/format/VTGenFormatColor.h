// One "color" of the palette: its id and its colour as 0xRRGGBB.
#pragma once

#include <pugixml.hpp>

#include "engine/base/RefObject.h"
#include "engine/base/StringObject.h"

class VTGenFormatColor : public engine::RefObject {
public:
    static VTGenFormatColor* create();

    virtual int getId() const { return id_; }
    virtual int getRgb() const { return rgb_; }
    virtual bool fromXML(const pugi::xml_node& node, engine::StringObject** error);

private:
    int id_ = -1;
    int rgb_ = 0;
};
