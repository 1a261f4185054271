// The region puzzle's save file: the common part and the colour painted on each region.
#pragma once

#include <pugixml.hpp>

#include "engine/base/ObjectArray.h"
#include "engine/base/RefPtr.h"
#include "generic/format/VTGenFormatSave.h"

class VTRgnFormatSave : public VTGenFormatSave {
public:
    static VTRgnFormatSave* create();
    bool init();

    bool fromXML(const pugi::xml_node& node, engine::StringObject** error) override;
    // Adds the painted regions to the common part, unless the puzzle is solved.
    bool toXML(pugi::xml_node& node) const override;
    // The VTRgnFormatBlock objects, colorId holding the painted colour.
    virtual engine::ObjectArray* getRegions() const { return regions_.get(); }

private:
    engine::RefPtr<engine::ObjectArray> regions_;
};
