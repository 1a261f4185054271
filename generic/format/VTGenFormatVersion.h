// The puzzle file's "formatVersion" element: the major and minor version of the format.
#pragma once

#include <pugixml.hpp>

#include "engine/base/RefObject.h"
#include "engine/base/StringObject.h"

class VTGenFormatVersion : public engine::RefObject {
public:
    static VTGenFormatVersion* create();

    virtual bool fromXML(const pugi::xml_node& node, engine::StringObject** error);

    int getMajor() const { return major_; }
    int getMinor() const { return minor_; }

private:
    int major_ = 0;
    int minor_ = 0;
};
