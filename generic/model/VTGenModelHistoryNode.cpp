/*
 * Stores a history entry's type string and moves it to and from an XML attribute. Loading and
 * saving share one attribute name, so what encodeWithCoder writes is what initWithCoder looks up.
 * Loading reports failure both by its result and by a formatted message.
 */
#include "generic/model/VTGenModelHistoryNode.h"

namespace {
constexpr const char* kSource = "generic/model/VTGenModelHistoryNode";
constexpr const char* kDataTypeAttribute = "dataType";
}  // namespace

VTGenModelHistoryNode* VTGenModelHistoryNode::create(std::string_view dataType) {
    return engine::createObject<VTGenModelHistoryNode>(engine::StringObject::create(dataType));
}

bool VTGenModelHistoryNode::init(engine::StringObject* dataType) {
    dataType_.reset(dataType);
    return true;
}

bool VTGenModelHistoryNode::initWithCoder(const pugi::xml_node& element,
                                          engine::StringObject** error) {
    pugi::xml_attribute attribute = element.attribute(kDataTypeAttribute);
    // pugixml returns "" from as_string() on a missing attribute, so this assignment may run
    // before the check. A failed load therefore leaves an empty type string behind.
    dataType_.reset(engine::StringObject::create(attribute.as_string()));
    if (!attribute) {
        setMissingAttributeError(error, kSource, kDataTypeAttribute);
        return false;
    }
    return true;
}

void VTGenModelHistoryNode::encodeWithCoder(pugi::xml_node& element) const {
    // The attribute is written even when there is no type, because initWithCoder rejects an
    // element that lacks it.
    element.append_attribute(kDataTypeAttribute) = dataType_ ? dataType_->getCString() : "";
}

bool VTGenModelHistoryNode::hasDataType(std::string_view dataType) const {
    return dataType_ && dataType_->getString() == dataType;
}

void VTGenModelHistoryNode::setMissingAttributeError(engine::StringObject** error,
                                                     const char* source, const char* attribute) {
    // Callers that need no message may pass a null error pointer.
    if (error) {
        *error = engine::StringObject::createWithFormat("%s::%s: %s empty", source, "initWithCoder",
                                                        attribute);
    }
}
