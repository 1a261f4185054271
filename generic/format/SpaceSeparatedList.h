// Lists kept as one text of separated values: the cell lists of the puzzle and save files, and the
// host's lists. The lowest level that splits and joins them, so every level above shares it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ObjectArray.h"
#include "engine/base/StringObject.h"

class SpaceSeparatedList {
public:
    SpaceSeparatedList() = delete;

    // A list of numbers read without boxing: each piece's value as StringObject::intValue reads
    // it, and the pieces joined again by single separators, the text the list is written back as.
    struct Numbers {
        std::vector<int> values;
        std::string text;
    };

    // Cuts at every separator character and drops the empty pieces: an autoreleased array of
    // strings.
    static engine::ObjectArray* split(std::string_view text, char separator);
    // The same pieces as numbers.
    static Numbers splitNumbers(std::string_view text, char separator);
    // Strings give their text and integers their decimal value; null or empty gives "".
    static engine::StringObject* join(const engine::ObjectArray* array, std::string_view separator);
};
