// Parsing and printing XML for the format tests: documents from text, nodes back to the text a
// file would hold, and the message a reader left.
#pragma once

#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <sstream>
#include <string>

#include "engine/base/StringObject.h"

namespace format_testing {

// The root element of `text`, parsed into `document`.
inline pugi::xml_node parse(pugi::xml_document& document, const std::string& text) {
    const pugi::xml_parse_result result = document.load_string(text.c_str());
    EXPECT_TRUE(result) << result.description() << " in " << text;
    return document.document_element();
}

// The node as a saved file shows it: tab indentation, one element per line.
inline std::string print(const pugi::xml_node& node) {
    std::ostringstream text;
    node.print(text, "\t");
    return text.str();
}

// The result of one fromXML call: whether it succeeded and the message it left ("" for none).
struct ReadResult {
    bool ok = false;
    std::string message;
};

// Runs `reader.fromXML(node, &error)` the way every caller does, with a null error to start.
template <class Reader>
ReadResult read(Reader& reader, const pugi::xml_node& node) {
    engine::StringObject* error = nullptr;
    ReadResult result;
    result.ok = reader.fromXML(node, &error);
    result.message = error ? error->getString() : "";
    return result;
}

// Parses `text` and reads its root element with a new reader of the kind.
template <class Reader>
ReadResult readText(Reader& reader, const std::string& text) {
    pugi::xml_document document;
    return read(reader, parse(document, text));
}

}  // namespace format_testing
