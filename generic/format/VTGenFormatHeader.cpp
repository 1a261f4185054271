/*
 * Reads the puzzle's header in three steps: plain child texts, then the version and code elements,
 * then the properties found by XPath. Only the middle step can fail, and it returns early, so the
 * texts are then already replaced while the name, difficulty and dictionary keep their earlier
 * values.
 */
#include "generic/format/VTGenFormatHeader.h"

#include <utility>

#include "engine/base/IntegerObject.h"
#include "generic/format/VTGenFormatDifficulty.h"

using engine::RefPtr;
using engine::StringObject;

namespace {

constexpr char kNameQuery[] = "properties/text[@name='name']";
constexpr char kDifficultyQuery[] = "properties/numeric[@name='difficulty']/@value";
constexpr char kNumericQuery[] = "properties/numeric";
constexpr char kTextQuery[] = "properties/text";

// Reads the named child into a new element object, which replaces the field only when it
// converts; a missing child is read as an empty node, so its first attribute is reported.
template <class Element>
bool readElement(const pugi::xml_node& node, const char* name, RefPtr<Element>& field,
                 StringObject** error) {
    Element* element = Element::create();
    if (!element->fromXML(node.child(name), error)) {
        return false;
    }
    field.reset(element);
    return true;
}

}  // namespace

VTGenFormatHeader* VTGenFormatHeader::create() {
    return engine::createObject<VTGenFormatHeader>();
}

StringObject* VTGenFormatHeader::getDifficultyName() const {
    // The scale starts at 1, so 0, which an absent or non-numeric difficulty gives, yields the
    // empty string and not the table's entry 0; 3 yields "Easy".
    if (difficulty_ < VTGenFormatDifficulty::getMinValue() ||
        difficulty_ > VTGenFormatDifficulty::getMaxValue()) {
        return StringObject::create("");
    }
    return static_cast<StringObject*>(
        VTGenFormatDifficulty::getNames()->objectAtIndex(static_cast<size_t>(difficulty_)));
}

bool VTGenFormatHeader::fromXML(const pugi::xml_node& node, StringObject** error) {
    readTexts(node);
    // The || stops at the first failure: a bad version leaves the code unread, while a bad code
    // leaves the new version in place.
    if (!readElement(node, "formatVersion", formatVersion_, error) ||
        !readElement(node, "code", code_, error)) {
        return false;
    }
    readProperties(node);
    return true;
}

void VTGenFormatHeader::readTexts(const pugi::xml_node& node) {
    const std::pair<const char*, RefPtr<StringObject>*> texts[] = {
        {"guid", &guid_},
        {"serialNumber", &serialNumber_},
        {"builderVersion", &builderVersion_},
        {"creationDate", &creationDate_},
    };
    for (const auto& [name, field] : texts) {
        // An absent child is a null node whose text is "", so these fields cannot make the read
        // fail.
        field->reset(StringObject::create(node.child(name).text().get()));
    }
}

void VTGenFormatHeader::readProperties(const pugi::xml_node& node) {
    name_.reset(StringObject::create(node.select_node(kNameQuery).node().text().get()));
    // This query selects an attribute, so the result is taken with attribute() where the name uses
    // node(); no match gives 0.
    difficulty_ = node.select_node(kDifficultyQuery).attribute().as_int();

    // Numbers first, then texts: a text replaces a number of the same name.
    auto* properties = engine::ObjectDictionary::create();
    // The queries match the name and the difficulty again, so the dictionary holds them as well as
    // the fields.
    for (const pugi::xpath_node& numeric : node.select_nodes(kNumericQuery)) {
        const pugi::xml_node element = numeric.node();
        properties->setObject(engine::IntegerObject::create(element.attribute("value").as_int()),
                              element.attribute("name").value());
    }
    for (const pugi::xpath_node& text : node.select_nodes(kTextQuery)) {
        const pugi::xml_node element = text.node();
        properties->setObject(StringObject::create(element.text().get()),
                              element.attribute("name").value());
    }
    // The new dictionary replaces the old one only when filled, so a second read keeps no earlier
    // entries.
    properties_.reset(properties);
}
