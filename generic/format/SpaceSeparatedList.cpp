#include "generic/format/SpaceSeparatedList.h"

#include <string>

#include "engine/base/IntegerObject.h"

using engine::ObjectArray;
using engine::StringObject;

ObjectArray* SpaceSeparatedList::split(std::string_view text, char separator) {
    ObjectArray* components = ObjectArray::create();
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        if (end > start) {
            components->addObject(StringObject::create(text.substr(start, end - start)));
        }
        start = end + 1;
    }
    return components;
}

StringObject* SpaceSeparatedList::join(const ObjectArray* array, std::string_view separator) {
    if (!array) {
        return StringObject::create("");
    }
    std::string joined;
    bool first = true;
    for (engine::RefObject* element : *array) {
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
