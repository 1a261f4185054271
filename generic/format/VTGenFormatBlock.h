// A clue block of a family grid: its type, its sum, where it stands and the cells it covers.
#pragma once

#include <pugixml.hpp>

#include "engine/base/ObjectArray.h"
#include "engine/base/RefPtr.h"
#include "engine/base/StringObject.h"

class VTGenFormatBlock : public engine::RefObject {
public:
    static VTGenFormatBlock* create();

    virtual engine::StringObject* getType() const { return type_.get(); }
    virtual int getSum() const { return sum_; }
    virtual int getX() const { return x_; }
    virtual int getY() const { return y_; }
    // Null until read.
    virtual engine::ObjectArray* getCells() const { return cells_.get(); }
    virtual bool fromXML(const pugi::xml_node& node, engine::StringObject** error);

private:
    engine::RefPtr<engine::StringObject> type_;
    int sum_ = -1;
    int x_ = -1;
    int y_ = -1;
    engine::RefPtr<engine::ObjectArray> cells_;
};
