// A JSON object written as one line, field by field in the order they are added. A value is
// dumped by the JSON library, or given as JSON text the caller made itself (a list too large to
// build as a tree of values first). Texts that are not UTF-8 have their bad bytes replaced, so
// that whatever a file holds still gives JSON.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

class JsonObjectWriter {
public:
    void add(std::string_view key, const nlohmann::ordered_json& value);
    void addText(std::string_view key, std::string_view json);
    // The object written so far, closed; the writer starts again empty.
    std::string finish();

    static std::string dump(const nlohmann::ordered_json& value);

private:
    void addKey(std::string_view key);

    std::string text_;
};
