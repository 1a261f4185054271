// One region: in the puzzle file a "block" with its solution colour, in the save file a
// "region" with the colour the player painted. The cells are column and row numbers in pairs,
// kept as plain numbers with the text they are written back as; the boxed list is made only for
// a caller that asks for it.
#pragma once

#include <vector>

#include <pugixml.hpp>

#include "engine/base/IntegerObject.h"
#include "engine/base/ObjectArray.h"
#include "engine/base/RefPtr.h"
#include "engine/base/StringObject.h"
#include "generic/format/SpaceSeparatedList.h"

class VTRgnFormatBlock : public engine::RefObject {
public:
    static VTRgnFormatBlock* create();

    // Copies into the zone's target when it is a block (and returns it), otherwise into a new
    // block; either way the caller owns the result.
    engine::RefObject* copyWithZone(engine::CopyZone* zone) const override;
    // Null until read.
    virtual engine::IntegerObject* getRegionId() const { return regionId_.get(); }
    virtual int getColorId() const { return colorId_; }
    virtual void setColorId(int colorId) { colorId_ = colorId; }
    // A new autoreleased array of StringObjects, one per number: column, row, column, row, ...
    virtual engine::ObjectArray* getCellsCoordinates() const;
    // The same numbers, unboxed.
    const std::vector<int>& getCoordinates() const { return coordinates_.values; }
    virtual bool fromXML(const pugi::xml_node& node, engine::StringObject** error);
    // Writes "color", then "id", then the cells as text.
    virtual bool toXML(pugi::xml_node& node) const;

private:
    void copyInto(VTRgnFormatBlock& target) const;

    engine::RefPtr<engine::IntegerObject> regionId_;
    int colorId_ = -1;
    SpaceSeparatedList::Numbers coordinates_;
};
