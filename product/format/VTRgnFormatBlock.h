// One region: in the puzzle file a "block" with its solution colour, in the save file a
// "region" with the colour the player painted. The cells are column and row numbers in pairs.
#pragma once

#include <pugixml.hpp>

#include "engine/base/IntegerObject.h"
#include "engine/base/ObjectArray.h"
#include "engine/base/RefPtr.h"
#include "engine/base/StringObject.h"

class VTRgnFormatBlock : public engine::RefObject {
public:
    static VTRgnFormatBlock* create();
    bool init();

    // Copies into the zone's target when it is a block (and returns it), otherwise into a new
    // block; either way the caller owns the result.
    engine::RefObject* copyWithZone(engine::CopyZone* zone) const override;
    // Null until read.
    virtual engine::IntegerObject* getRegionId() const { return regionId_.get(); }
    virtual int getColorId() const { return colorId_; }
    virtual void setColorId(int colorId) { colorId_ = colorId; }
    // StringObjects, one per number: column, row, column, row, ...
    virtual engine::ObjectArray* getCellsCoordinates() const { return cellsCoordinates_.get(); }
    virtual bool fromXML(const pugi::xml_node& node, engine::StringObject** error);
    // Writes "color", then "id", then the cells as text.
    virtual bool toXML(pugi::xml_node& node) const;

private:
    void copyInto(VTRgnFormatBlock& target) const;

    engine::RefPtr<engine::IntegerObject> regionId_;
    int colorId_ = -1;
    engine::RefPtr<engine::ObjectArray> cellsCoordinates_;
};
