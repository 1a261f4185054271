// Reading and writing the pieces the format elements share: integer attributes, and lists of
// values kept as an element's space-separated text.
#pragma once

#include <pugixml.hpp>

#include "engine/base/ObjectArray.h"
#include "generic/format/SpaceSeparatedList.h"
#include "generic/format/VTGenFormatError.h"

namespace VTGenFormatNodes {

// The attribute's integer value (the DOM's conversion, 0 for a non-number) into `value`; a
// missing attribute is reported and leaves `value` as it was.
bool readRequiredInt(const pugi::xml_node& node, const char* name, int& value,
                     const VTGenFormatError& report);
// Like readRequiredInt, but a missing attribute leaves `value` as it was and is no failure.
void readOptionalInt(const pugi::xml_node& node, const char* name, int& value);

// The element's text ("" when it has none) cut at single spaces, empty pieces dropped:
// an autoreleased array of strings.
engine::ObjectArray* splitText(const pugi::xml_node& node);
// The same pieces as numbers, with the text they are written back as.
SpaceSeparatedList::Numbers splitNumbers(const pugi::xml_node& node);
// The numbers' pieces as splitText gives them.
engine::ObjectArray* splitText(const SpaceSeparatedList::Numbers& numbers);
// Appends a text child holding the list's elements joined with single spaces.
void appendJoinedText(pugi::xml_node& node, const engine::ObjectArray* list);
// Appends a text child holding the text.
void appendText(pugi::xml_node& node, const std::string& text);

// Replaces the list's contents with one new Element per child named `name`, in document order;
// the first child that does not convert ends the list with failure.
template <class Element>
bool readElements(const pugi::xml_node& parent, const char* name, engine::ObjectArray& list,
                  engine::StringObject** error) {
    list.removeAllObjects();
    for (const pugi::xml_node& child : parent.children(name)) {
        Element* element = Element::create();
        if (!element->fromXML(child, error)) {
            return false;
        }
        list.addObject(element);
    }
    return true;
}

// Appends one child named `name` per Element of the list, in list order, each written by its
// element.
template <class Element>
void writeElements(pugi::xml_node& parent, const char* name, const engine::ObjectArray& list) {
    for (engine::RefObject* object : list) {
        pugi::xml_node child = parent.append_child(name);
        static_cast<const Element*>(object)->toXML(child);
    }
}

}  // namespace VTGenFormatNodes
