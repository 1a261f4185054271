// The "code" element: the puzzle's family, variant and model. Family and variant, with the
// header's serial number, identify the puzzle.
#pragma once

#include <pugixml.hpp>

#include "engine/base/RefPtr.h"
#include "engine/base/StringObject.h"

class VTGenFormatCode : public engine::RefObject {
public:
    static VTGenFormatCode* create();

    virtual engine::StringObject* getFamily() const { return family_.get(); }
    virtual engine::StringObject* getVariant() const { return variant_.get(); }
    virtual engine::StringObject* getModel() const { return model_.get(); }
    virtual bool fromXML(const pugi::xml_node& node, engine::StringObject** error);

private:
    engine::RefPtr<engine::StringObject> family_;
    engine::RefPtr<engine::StringObject> variant_;
    engine::RefPtr<engine::StringObject> model_;
};
