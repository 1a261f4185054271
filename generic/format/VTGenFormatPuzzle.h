// The puzzle file as every family has it: the header, and a data element that each product's
// document supplies (none here).
#pragma once

#include <pugixml.hpp>

#include "engine/base/RefPtr.h"
#include "engine/base/StringObject.h"
#include "generic/format/VTGenFormatData.h"
#include "generic/format/VTGenFormatHeader.h"

class VTGenFormatPuzzle : public engine::RefObject {
public:
    static VTGenFormatPuzzle* create();
    bool init();

    virtual VTGenFormatData* getData() const { return data_.get(); }
    virtual VTGenFormatHeader* getHeader() const { return header_.get(); }
    // Reads the header of the document's root element.
    virtual bool fromXML(const pugi::xml_node& node, engine::StringObject** error);

protected:
    void setData(VTGenFormatData* data) { data_.reset(data); }

private:
    engine::RefPtr<VTGenFormatData> data_;
    engine::RefPtr<VTGenFormatHeader> header_;
};
