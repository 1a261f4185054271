/*
 * Builds the entry for a cell change and carries it to and from an XML element. The create
 * overloads end in the five-argument init, directly or through the short one, so a new entry has
 * its cell, values and data set together. Encoding and decoding both let the base class handle its
 * part first and then use the same attribute names, which must stay as they are for saved
 * histories to load.
 */
#include "generic/model/VTGenModelCellHistoryNode.h"

#include "engine/base/IntegerObject.h"

using engine::IntegerObject;
using engine::RefObject;
using engine::StringObject;

namespace {

constexpr const char* kSource = "generic/model/VTGenModelCellHistoryNode";
constexpr const char* kCellIndexAttribute = "cellIndex";
constexpr const char* kFromValueAttribute = "fromValue";
constexpr const char* kToValueAttribute = "toValue";
constexpr const char* kDataElement = "data";

// Null or a value that is not an IntegerObject writes no attribute at all. On the next load that
// attribute counts as missing and the value becomes 0.
void appendValue(pugi::xml_node& element, const char* name, const RefObject* value) {
    if (auto* number = engine::as<const IntegerObject>(value)) {
        element.append_attribute(name) = number->getValue();
    }
}

}  // namespace

VTGenModelCellHistoryNode* VTGenModelCellHistoryNode::create(std::string_view dataType) {
    return engine::createObject<VTGenModelCellHistoryNode>(StringObject::create(dataType));
}

VTGenModelCellHistoryNode* VTGenModelCellHistoryNode::create(std::string_view dataType,
                                                             int cellIndex, RefObject* fromValue,
                                                             RefObject* toValue,
                                                             VTGenObjectXml* data) {
    return engine::createObject<VTGenModelCellHistoryNode>(StringObject::create(dataType),
                                                           cellIndex, fromValue, toValue, data);
}

VTGenModelCellHistoryNode* VTGenModelCellHistoryNode::create(int cellIndex, RefObject* fromValue,
                                                             RefObject* toValue,
                                                             VTGenObjectXml* data) {
    return create(kDefaultDataType, cellIndex, fromValue, toValue, data);
}

bool VTGenModelCellHistoryNode::init(StringObject* dataType) {
    return init(dataType, kNoCell, nullptr, nullptr, nullptr);
}

bool VTGenModelCellHistoryNode::init(StringObject* dataType, int cellIndex, RefObject* fromValue,
                                     RefObject* toValue, VTGenObjectXml* data) {
    VTGenModelHistoryNode::init(dataType);
    cellIndex_ = cellIndex;
    fromValue_.reset(fromValue);
    toValue_.reset(toValue);
    data_.reset(data);
    return true;
}

bool VTGenModelCellHistoryNode::initWithCoder(const pugi::xml_node& element, StringObject** error) {
    // When the base part fails, the cell fields keep what they held before.
    if (!VTGenModelHistoryNode::initWithCoder(element, error)) {
        return false;
    }
    bool complete = true;
    // The loop does not stop at the first gap, so each missing attribute is reported.
    for (const char* name : {kCellIndexAttribute, kFromValueAttribute, kToValueAttribute}) {
        if (!element.attribute(name)) {
            setMissingAttributeError(error, kSource, name);
            complete = false;
        }
    }
    // The fields are filled even when the entry is incomplete: as_int gives 0 for an absent
    // attribute. A caller that keeps the entry despite the false result therefore sees 0 for a
    // missing cell index, not kNoCell.
    cellIndex_ = element.attribute(kCellIndexAttribute).as_int();
    fromValue_.reset(IntegerObject::create(element.attribute(kFromValueAttribute).as_int()));
    toValue_.reset(IntegerObject::create(element.attribute(kToValueAttribute).as_int()));
    // The data element is optional: its absence is no error and leaves data_ as it was.
    if (pugi::xml_node data = element.child(kDataElement)) {
        data_.reset(VTGenObjectXml::create(data));
    }
    return complete;
}

void VTGenModelCellHistoryNode::encodeWithCoder(pugi::xml_node& element) const {
    VTGenModelHistoryNode::encodeWithCoder(element);
    // The index is written even when it is kNoCell, and it reads back as the same number.
    element.append_attribute(kCellIndexAttribute) = cellIndex_;
    // An entry read without its data type holds no values; it is written back as it was read.
    appendValue(element, kFromValueAttribute, fromValue_.get());
    appendValue(element, kToValueAttribute, toValue_.get());
    if (data_) {
        pugi::xml_node data = element.append_child(kDataElement);
        data_->copyToXmlNode(data);
    }
}
