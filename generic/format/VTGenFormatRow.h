// One "row" of a family grid: its row number and its cells as a list of strings.
#pragma once

#include <pugixml.hpp>

#include "engine/base/ObjectArray.h"
#include "engine/base/RefPtr.h"
#include "engine/base/StringObject.h"

class VTGenFormatRow : public engine::RefObject {
public:
    static VTGenFormatRow* create();
    bool init();

    virtual int getY() const { return y_; }
    virtual void setY(int y) { y_ = y; }
    virtual engine::ObjectArray* getCells() const { return cells_.get(); }
    virtual void setCells(engine::ObjectArray* cells) { cells_.reset(cells); }
    virtual bool fromXML(const pugi::xml_node& node, engine::StringObject** error);
    virtual bool toXML(pugi::xml_node& node) const;

private:
    int y_ = -1;
    engine::RefPtr<engine::ObjectArray> cells_;
};
