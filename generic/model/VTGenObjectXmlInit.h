// Objects that can be stored in and read back from a VTGenObjectXml fragment.
#pragma once

#include <pugixml.hpp>

#include "engine/base/StringObject.h"

class VTGenObjectXmlInit {
public:
    // Fills the object from the element; may set *error.
    virtual void readFromXml(const pugi::xml_node& element, engine::StringObject** error) = 0;
    virtual void writeToXml(pugi::xml_node& element) = 0;

protected:
    ~VTGenObjectXmlInit() = default;
};
