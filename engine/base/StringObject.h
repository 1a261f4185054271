// A boxed string. Two string objects are equal when their texts are.
#pragma once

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
    // The same conversion of any text, clamped to the range of int.
    static int intValueOf(std::string_view text);
    float floatValue() const;
    bool boolValue() const;

private:
    std::string text_;
};

}  // namespace engine
