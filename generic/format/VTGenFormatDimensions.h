// The "dimensions" element: the board's number of rows (height) and columns (width).
#pragma once

#include <pugixml.hpp>

#include "engine/base/RefObject.h"
#include "engine/base/StringObject.h"

class VTGenFormatDimensions : public engine::RefObject {
public:
    static VTGenFormatDimensions* create();

    virtual int getHeight() const { return height_; }
    virtual int getWidth() const { return width_; }
    virtual bool fromXML(const pugi::xml_node& node, engine::StringObject** error);

private:
    int height_ = 0;
    int width_ = 0;
};
