/*
 * Builds boxed strings and converts their text on demand. Objects from create() and
 * createWithFormat() come back autoreleased, while a copy goes through newObject() and belongs to
 * its caller.
 */
#include "engine/base/StringObject.h"

#include <cstdarg>
#include <cstdlib>

#include "engine/base/FormatString.h"

namespace engine {

StringObject* StringObject::create(std::string_view text) {
    return createObject<StringObject>(text);
}

StringObject* StringObject::createWithFormat(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = formatStringV(format, arguments);
    va_end(arguments);
    return create(text);
}

bool StringObject::init(std::string_view text) {
    text_.assign(text);
    return true;
}

RefObject* StringObject::copyWithZone(CopyZone*) const {
    return newObject<StringObject>(text_);
}

bool StringObject::isEqual(const RefObject* object) const {
    // A null object or one of another kind casts to null and so compares unequal.
    auto other = dynamic_cast<const StringObject*>(object);
    return other && other->text_ == text_;
}

int StringObject::intValue() const {
    return intValueOf(text_);
}

float StringObject::floatValue() const {
    return std::strtof(text_.c_str(), nullptr);
}

bool StringObject::boolValue() const {
    if (text_.empty()) {
        return false;
    }
    // The match is exact, so "00", "False" and " 0" all count as true.
    return text_ != "0" && text_ != "false";
}

}  // namespace engine
