// One entry of the move history: its data type names its kind ("group_start" and "group_end"
// mark a group; cell entries are VTGenModelCellHistoryNode).
#pragma once

#include <string_view>

#include <pugixml.hpp>

#include "engine/base/RefPtr.h"
#include "engine/base/StringObject.h"

class VTGenModelHistoryNode : public engine::RefObject {
public:
    static VTGenModelHistoryNode* create(std::string_view dataType);

    virtual engine::StringObject* getDataType() const { return dataType_.get(); }
    virtual bool init(engine::StringObject* dataType);
    // Reads "dataType"; false, with the error set, when it is absent.
    virtual bool initWithCoder(const pugi::xml_node& element, engine::StringObject** error);
    virtual void encodeWithCoder(pugi::xml_node& element) const;

    bool hasDataType(std::string_view dataType) const;

protected:
    static void setMissingAttributeError(engine::StringObject** error, const char* source,
                                         const char* attribute);

private:
    engine::RefPtr<engine::StringObject> dataType_;
};
