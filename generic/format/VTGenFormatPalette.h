// The "palette" element: its declared size and its colours, position i holding the colour id i.
#pragma once

#include <pugixml.hpp>

#include "engine/base/ObjectArray.h"
#include "engine/base/RefPtr.h"
#include "engine/base/StringObject.h"

class VTGenFormatPalette : public engine::RefObject {
public:
    static VTGenFormatPalette* create();
    bool init();

    virtual int getSize() const { return size_; }
    // The VTGenFormatColor objects.
    virtual engine::ObjectArray* getColors() const { return colors_.get(); }
    virtual bool fromXML(const pugi::xml_node& node, engine::StringObject** error);

private:
    int size_ = 0;
    engine::RefPtr<engine::ObjectArray> colors_;
};
