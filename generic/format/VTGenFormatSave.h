// The common part of the save file: when the puzzle was first and last saved, the play time,
// whether it is solved, and which puzzle the progress belongs to.
#pragma once

#include <pugixml.hpp>

#include "engine/base/RefPtr.h"
#include "engine/base/StringObject.h"

class VTGenFormatSave : public engine::RefObject {
public:
    static VTGenFormatSave* create();

    virtual engine::StringObject* getFirstSave() const { return firstSave_.get(); }
    virtual void setFirstSave(engine::StringObject* value) { firstSave_.reset(value); }
    virtual engine::StringObject* getLastSave() const { return lastSave_.get(); }
    virtual void setLastSave(engine::StringObject* value) { lastSave_.reset(value); }
    virtual engine::StringObject* getFamilyRef() const { return familyRef_.get(); }
    virtual void setFamilyRef(engine::StringObject* value) { familyRef_.reset(value); }
    virtual engine::StringObject* getVariantRef() const { return variantRef_.get(); }
    virtual void setVariantRef(engine::StringObject* value) { variantRef_.reset(value); }
    virtual engine::StringObject* getMemberRef() const { return memberRef_.get(); }
    virtual void setMemberRef(engine::StringObject* value) { memberRef_.reset(value); }
    virtual engine::StringObject* getSerial() const { return serial_.get(); }
    virtual void setSerial(engine::StringObject* value) { serial_.reset(value); }
    virtual int getTotal() const { return total_; }
    virtual void setTotal(int total) { total_ = total; }
    virtual bool getSolved() const { return solved_; }
    virtual void setSolved(bool solved) { solved_ = solved; }
    // Reads the document's root element; an empty node reads nothing and succeeds.
    virtual bool fromXML(const pugi::xml_node& node, engine::StringObject** error);
    // Appends "header" and an empty "data" to the root element.
    virtual bool toXML(pugi::xml_node& node) const;

private:
    engine::RefPtr<engine::StringObject> firstSave_;
    engine::RefPtr<engine::StringObject> lastSave_;
    engine::RefPtr<engine::StringObject> familyRef_;
    engine::RefPtr<engine::StringObject> variantRef_;
    engine::RefPtr<engine::StringObject> memberRef_;
    engine::RefPtr<engine::StringObject> serial_;
    int total_ = 0;
    bool solved_ = false;
};
