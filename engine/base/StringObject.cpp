#include "engine/base/StringObject.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdlib>

#include "engine/base/FormatString.h"

namespace engine {

namespace {

// What the C library's conversions skip before a number.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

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
    auto other = dynamic_cast<const StringObject*>(object);
    return other && other->text_ == text_;
}

int StringObject::intValue() const {
    return intValueOf(text_);
}

int StringObject::intValueOf(std::string_view text) {
    // One past INT_MAX: enough to tell every overflow, and INT_MIN's magnitude.
    constexpr long long kBeyondInt = static_cast<long long>(INT_MAX) + 1;
    size_t at = 0;
    while (at < text.size() && isBlank(text[at])) {
        ++at;
    }
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        ++at;
    }
    long long magnitude = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        magnitude = std::min(magnitude * 10 + (text[at] - '0'), kBeyondInt);
    }
    if (negative) {
        return static_cast<int>(-magnitude);
    }
    return static_cast<int>(std::min(magnitude, kBeyondInt - 1));
}

float StringObject::floatValue() const {
    return std::strtof(text_.c_str(), nullptr);
}

bool StringObject::boolValue() const {
    if (text_.empty()) {
        return false;
    }
    return text_ != "0" && text_ != "false";
}

}  // namespace engine
