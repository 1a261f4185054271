// A colour hint of a family grid: the colour given away at one cell.
#pragma once

#include <pugixml.hpp>

#include "engine/base/RefObject.h"
#include "engine/base/StringObject.h"

class VTGenFormatColorHint : public engine::RefObject {
public:
    static VTGenFormatColorHint* create();

    virtual int getX() const { return x_; }
    virtual int getY() const { return y_; }
    virtual int getColor() const { return color_; }
    virtual bool fromXML(const pugi::xml_node& node, engine::StringObject** error);

private:
    int x_ = -1;
    int y_ = -1;
    int color_ = 0;
};
