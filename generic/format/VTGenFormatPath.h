// A path of a family grid: its id, its colour and the cells it runs through.
#pragma once

#include <pugixml.hpp>

#include "engine/base/ObjectArray.h"
#include "engine/base/RefPtr.h"
#include "engine/base/StringObject.h"

// Filled either by fromXML or through the setters, and then written by toXML.
class VTGenFormatPath : public engine::RefObject {
public:
    static VTGenFormatPath* create();
    bool init();

    virtual int getId() const { return id_; }
    virtual void setId(int id) { id_ = id; }
    virtual int getColorId() const { return colorId_; }
    virtual void setColorId(int colorId) { colorId_ = colorId; }
    virtual engine::ObjectArray* getCells() const { return cells_.get(); }
    // Replaces the whole list. A cell's text must not contain a space, since toXML joins cells
    // with spaces and fromXML would cut it in two.
    virtual void setCells(engine::ObjectArray* cells) { cells_.reset(cells); }
    virtual bool fromXML(const pugi::xml_node& node, engine::StringObject** error);
    virtual bool toXML(pugi::xml_node& node) const;

private:
    int id_ = -1;
    // A successful fromXML overwrites this value, as the colour is required, unlike the id.
    int colorId_ = -1;
    engine::RefPtr<engine::ObjectArray> cells_;
};
