// An XML fragment a history entry can carry along: one "object" element holding the fragment's
// attributes and children.
#pragma once

#include <pugixml.hpp>

#include "engine/base/RefObject.h"
#include "generic/model/VTGenObjectXmlInit.h"

class VTGenObjectXml : public engine::RefObject {
public:
    static VTGenObjectXml* create(const pugi::xml_node& element);
    static VTGenObjectXml* create(VTGenObjectXmlInit* object);

    bool init(const pugi::xml_node& element);
    bool init(VTGenObjectXmlInit* object);

    void copyToXmlNode(pugi::xml_node& element) const;
    // True when the object read the fragment without setting an error.
    bool copyToObject(VTGenObjectXmlInit* object) const;
    // Appends copies of every attribute and child (with its subtree) of source to destination.
    static void copyXmlNode(pugi::xml_node& destination, const pugi::xml_node& source);

    pugi::xml_node getObjectElement() const { return document_.document_element(); }

private:
    pugi::xml_node makeObjectElement();

    pugi::xml_document document_;
};
