/*
 * Splits a separated text into strings or integers and joins an array back into one text. split
 * and splitNumbers both go through forEachPiece, so they agree on the pieces and their order. No
 * state is kept between calls.
 */
#include "generic/format/SpaceSeparatedList.h"

#include <string>

#include "engine/base/IntegerObject.h"

using engine::ObjectArray;
using engine::StringObject;

namespace {

// Calls `take` with every piece between separators that is not empty, in order.
template <class Take>
void forEachPiece(std::string_view text, char separator, Take take) {
    size_t start = 0;
    // The index runs one past the last character, so the end of the text closes the final piece as
    // a separator would. In "3  12", split at spaces, pieces close at 1, 2 and 5, and the one at 2
    // is empty and skipped.
    for (size_t at = 0; at <= text.size(); ++at) {
        if (at < text.size() && text[at] != separator) {
            continue;
        }
        if (at > start) {
            take(text.substr(start, at - start));
        }
        start = at + 1;
    }
}

}  // namespace

ObjectArray* SpaceSeparatedList::split(std::string_view text, char separator) {
    ObjectArray* components = ObjectArray::create();
    forEachPiece(text, separator, [components](std::string_view piece) {
        components->addObject(StringObject::create(piece));
    });
    return components;
}

SpaceSeparatedList::Numbers SpaceSeparatedList::splitNumbers(std::string_view text,
                                                             char separator) {
    // A text of single separators between pieces is its own joined form, and holds one piece
    // more than separators: the numbers are allocated once at their size.
    size_t separators = 0;
    bool repeated = false;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == separator) {
            ++separators;
            repeated = repeated || (at + 1 < text.size() && text[at + 1] == separator);
        }
    }
    // "1 2 3" has two separators, so three values are reserved and the text is copied as it
    // stands. " 1  2" fails the test and is rebuilt piece by piece as "1 2".
    const bool joined =
        !text.empty() && text.front() != separator && text.back() != separator && !repeated;
    Numbers numbers;
    if (joined) {
        numbers.values.reserve(separators + 1);
        numbers.text.assign(text);
    }
    forEachPiece(text, separator, [&](std::string_view piece) {
        if (!joined) {
            // The current piece is not yet in values, so the list is empty just for the first
            // piece and no separator leads the text. The push_back below must stay after this
            // test.
            if (!numbers.values.empty()) {
                numbers.text += separator;
            }
            numbers.text += piece;
        }
        numbers.values.push_back(StringObject::intValueOf(piece));
    });
    return numbers;
}

StringObject* SpaceSeparatedList::join(const ObjectArray* array, std::string_view separator) {
    if (!array) {
        return StringObject::create("");
    }
    std::string joined;
    bool first = true;
    for (engine::RefObject* element : *array) {
        // An element of another type adds no text but still gets its separator.
        if (!first) {
            joined += separator;
        }
        first = false;
        if (auto* text = engine::as<const StringObject>(element)) {
            joined += text->getString();
        } else if (auto* number = engine::as<const engine::IntegerObject>(element)) {
            joined += std::to_string(number->getValue());
        }
    }
    return StringObject::create(joined);
}
