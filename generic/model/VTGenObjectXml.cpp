/*
 * Keeps a private copy of an XML element, or of what an object writes about itself, under one root
 * element, and later copies it out to another element or reads it into an object. Both init
 * overloads rebuild the root first.
 */
#include "generic/model/VTGenObjectXml.h"

namespace {
constexpr const char* kObjectElement = "object";
}

VTGenObjectXml* VTGenObjectXml::create(const pugi::xml_node& element) {
    return engine::createObject<VTGenObjectXml>(element);
}

VTGenObjectXml* VTGenObjectXml::create(VTGenObjectXmlInit* object) {
    return engine::createObject<VTGenObjectXml>(object);
}

pugi::xml_node VTGenObjectXml::makeObjectElement() {
    // document_element() returns the first root element, so one left from an earlier init would
    // hide the new one.
    document_.reset();
    return document_.append_child(kObjectElement);
}

bool VTGenObjectXml::init(const pugi::xml_node& element) {
    pugi::xml_node object = makeObjectElement();
    copyXmlNode(object, element);
    return true;
}

bool VTGenObjectXml::init(VTGenObjectXmlInit* object) {
    pugi::xml_node element = makeObjectElement();
    if (object) {
        object->writeToXml(element);
    }
    return true;
}

void VTGenObjectXml::copyToXmlNode(pugi::xml_node& element) const {
    copyXmlNode(element, getObjectElement());
}

bool VTGenObjectXml::copyToObject(VTGenObjectXmlInit* object) const {
    if (!object) {
        return false;
    }
    engine::StringObject* error = nullptr;
    object->readFromXml(getObjectElement(), &error);
    return error == nullptr;
}

void VTGenObjectXml::copyXmlNode(pugi::xml_node& destination, const pugi::xml_node& source) {
    // The source's own name is not copied, and nothing already in destination is removed, so
    // copying twice leaves duplicates.
    for (pugi::xml_attribute attribute : source.attributes()) {
        destination.append_copy(attribute);
    }
    for (pugi::xml_node child : source.children()) {
        destination.append_copy(child);
    }
}
