// The region puzzle's "data" element: dimensions, palette, and the regions ("blocks") in
// document order.
#pragma once

#include <pugixml.hpp>

#include "engine/base/ObjectArray.h"
#include "engine/base/RefPtr.h"
#include "generic/format/VTGenFormatData.h"
#include "generic/format/VTGenFormatPalette.h"

class VTRgnFormatData : public VTGenFormatData {
public:
    static VTRgnFormatData* create();
    bool init();

    bool fromXML(const pugi::xml_node& node, engine::StringObject** error) override;
    virtual VTGenFormatPalette* getPalette() const { return palette_.get(); }
    // The VTRgnFormatBlock objects.
    virtual engine::ObjectArray* getRegions() const { return regions_.get(); }

private:
    engine::RefPtr<VTGenFormatPalette> palette_;
    engine::RefPtr<engine::ObjectArray> regions_;
};
