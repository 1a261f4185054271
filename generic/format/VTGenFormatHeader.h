// The puzzle file's "header": identification texts, format version, code, and the properties
// (among them the puzzle's name and difficulty).
#pragma once

#include <pugixml.hpp>

#include "engine/base/ObjectDictionary.h"
#include "engine/base/RefPtr.h"
#include "engine/base/StringObject.h"
#include "generic/format/VTGenFormatCode.h"
#include "generic/format/VTGenFormatVersion.h"

class VTGenFormatHeader : public engine::RefObject {
public:
    static VTGenFormatHeader* create();

    virtual engine::StringObject* getGuid() const { return guid_.get(); }
    virtual engine::StringObject* getSerialNumber() const { return serialNumber_.get(); }
    virtual engine::StringObject* getName() const { return name_.get(); }
    virtual engine::StringObject* getBuilderVersion() const { return builderVersion_.get(); }
    virtual engine::StringObject* getCreationDate() const { return creationDate_.get(); }
    virtual VTGenFormatVersion* getFormatVersion() const { return formatVersion_.get(); }
    virtual VTGenFormatCode* getCode() const { return code_.get(); }
    virtual int getDifficulty() const { return difficulty_; }
    // Every property by name: IntegerObject for "numeric", StringObject for "text".
    virtual engine::ObjectDictionary* getProperties() const { return properties_.get(); }
    // The difficulty's name; an empty string outside the scale.
    virtual engine::StringObject* getDifficultyName() const;
    virtual bool fromXML(const pugi::xml_node& node, engine::StringObject** error);

private:
    void readTexts(const pugi::xml_node& node);
    void readProperties(const pugi::xml_node& node);

    engine::RefPtr<engine::StringObject> guid_;
    engine::RefPtr<engine::StringObject> serialNumber_;
    engine::RefPtr<engine::StringObject> name_;
    engine::RefPtr<engine::StringObject> builderVersion_;
    engine::RefPtr<engine::StringObject> creationDate_;
    engine::RefPtr<VTGenFormatVersion> formatVersion_;
    engine::RefPtr<VTGenFormatCode> code_;
    int difficulty_ = 0;
    engine::RefPtr<engine::ObjectDictionary> properties_;
};
