// The paths of a family grid, in document order.
#pragma once

#include <pugixml.hpp>

#include "engine/base/ObjectArray.h"
#include "engine/base/RefPtr.h"
#include "engine/base/StringObject.h"

class VTGenFormatPathGroup : public engine::RefObject {
public:
    static VTGenFormatPathGroup* create();
    bool init();

    // The VTGenFormatPath objects.
    virtual engine::ObjectArray* getPaths() const { return paths_.get(); }
    virtual bool fromXML(const pugi::xml_node& node, engine::StringObject** error);
    virtual bool toXML(pugi::xml_node& node) const;

private:
    engine::RefPtr<engine::ObjectArray> paths_;
};
