/*
 * Wraps the DOM calls that the element readers and writers share. Cutting and joining use the same
 * single space, so "1 2 3" is cut into three pieces and joined back to the same text.
 */
#include "generic/format/VTGenFormatNodes.h"

namespace VTGenFormatNodes {

namespace {
constexpr char kSeparator = ' ';
constexpr char kJoiner[] = " ";
}  // namespace

bool readRequiredInt(const pugi::xml_node& node, const char* name, int& value,
                     const VTGenFormatError& report) {
    pugi::xml_attribute attribute = node.attribute(name);
    // Presence is tested before converting, because as_int gives 0 for an absent attribute as well
    // as for a non-number, and only absence is a failure.
    if (!attribute) {
        return report.missing(name);
    }
    value = attribute.as_int();
    return true;
}

void readOptionalInt(const pugi::xml_node& node, const char* name, int& value) {
    pugi::xml_attribute attribute = node.attribute(name);
    if (attribute) {
        value = attribute.as_int();
    }
}

engine::ObjectArray* splitText(const pugi::xml_node& node) {
    return SpaceSeparatedList::split(node.text().get(), kSeparator);
}

SpaceSeparatedList::Numbers splitNumbers(const pugi::xml_node& node) {
    return SpaceSeparatedList::splitNumbers(node.text().get(), kSeparator);
}

engine::ObjectArray* splitText(const SpaceSeparatedList::Numbers& numbers) {
    return SpaceSeparatedList::split(numbers.text, kSeparator);
}

void appendJoinedText(pugi::xml_node& node, const engine::ObjectArray* list) {
    appendText(node, SpaceSeparatedList::join(list, kJoiner)->getString());
}

void appendText(pugi::xml_node& node, const std::string& text) {
    // The text becomes a new child after any existing ones; pugixml copies it, so the string need
    // not outlive the call.
    node.append_child(pugi::node_pcdata).set_value(text.c_str());
}

}  // namespace VTGenFormatNodes
