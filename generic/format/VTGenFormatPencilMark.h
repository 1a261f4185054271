// The pencil marks the player put on one cell of a family grid.
#pragma once

#include <pugixml.hpp>

#include "engine/base/ObjectArray.h"
#include "engine/base/RefPtr.h"
#include "engine/base/StringObject.h"

class VTGenFormatPencilMark : public engine::RefObject {
public:
    static VTGenFormatPencilMark* create();
    bool init();

    virtual int getIndex() const { return index_; }
    virtual void setIndex(int index) { index_ = index; }
    virtual engine::ObjectArray* getMarks() const { return marks_.get(); }
    virtual bool fromXML(const pugi::xml_node& node, engine::StringObject** error);
    virtual bool toXML(pugi::xml_node& node) const;

private:
    int index_ = -1;
    engine::RefPtr<engine::ObjectArray> marks_;
};
