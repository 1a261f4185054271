/*
 * Formats in two passes, one to measure and one to write.
 */
#include "engine/base/FormatString.h"

#include <cstdio>

namespace engine {

std::string formatStringV(const char* format, va_list arguments) {
    va_list measuring;
    // Measuring uses up its argument list, so it works on a copy.
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    // Covers both empty output and a formatting error.
    if (length <= 0) {
        return {};
    }
    std::string text(static_cast<size_t>(length), '\0');
    // The extra byte is for the terminator, which lands on the string's own.
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

std::string formatString(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = formatStringV(format, arguments);
    va_end(arguments);
    return text;
}

}  // namespace engine
