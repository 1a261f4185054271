/*
 * Builds the object as one growing string: addKey puts the brace or comma and the key, the value
 * follows, and finish closes it.
 */
#include "apps/tessera/JsonObjectWriter.h"

#include <utility>

std::string JsonObjectWriter::dump(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void JsonObjectWriter::addKey(std::string_view key) {
    // Empty text means that no field has been written yet.
    text_ += text_.empty() ? '{' : ',';
    text_ += dump(std::string(key));
    text_ += ':';
}

void JsonObjectWriter::add(std::string_view key, const nlohmann::ordered_json& value) {
    addKey(key);
    text_ += dump(value);
}

void JsonObjectWriter::addText(std::string_view key, std::string_view json) {
    addKey(key);
    // Copied unchecked, so it must be one complete JSON value.
    text_ += json;
}

std::string JsonObjectWriter::finish() {
    // Without fields the result is {}. A moved-from string has no certain content, hence the clear
    // that follows.
    std::string object = text_.empty() ? "{" : std::move(text_);
    text_.clear();
    return object + '}';
}
