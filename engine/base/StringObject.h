// A boxed string. Two string objects are equal when their texts are.
#pragma once

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>

#include "engine/base/RefObject.h"

namespace engine {

class StringObject final : public RefObject {
public:
    static StringObject* create(std::string_view text);
    static StringObject* createWithFormat(const char* format, ...)
        __attribute__((format(printf, 1, 2)));

    bool init(std::string_view text);
    RefObject* copyWithZone(CopyZone* zone) const override;
    bool isEqual(const RefObject* object) const override;

    const std::string& getString() const { return text_; }
    const char* getCString() const { return text_.c_str(); }
    size_t length() const { return text_.size(); }
    // The engine's conversions: leading blanks skipped, digits read as far as they go, 0 when
    // there are none.
    int intValue() const;
    // The same conversion of any text, clamped to the range of int. Inline: the readers convert
    // every number of a puzzle file with it.
    static int intValueOf(std::string_view text) {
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
        return static_cast<int>(negative ? -magnitude : std::min(magnitude, kBeyondInt - 1));
    }
    float floatValue() const;
    bool boolValue() const;

private:
    // What the C library's conversions skip before a number.
    static bool isBlank(char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    }

    std::string text_;
};

}  // namespace engine
