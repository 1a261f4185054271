/*
 * Walks the format once, copying plain text, turning "%%" into "%" and handing each checked
 * directive to snprintf with the next value. directiveLength decides what counts as a directive,
 * and the whole result is refused as soon as one is not accepted or the values do not match in
 * number. formatOr builds on this by trying a second format.
 */
#include "generic/puzzle/SafeIntegerFormat.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kFlags = "-+ #0";
constexpr const char* kConversions = "diouxX";
// Width and precision beyond this are refused: they would only make huge strings.
constexpr int kMaxFieldDigits = 2;

// The length of the directive starting at format[start] ('%'), or 0 when it is
// not an accepted integer conversion.
size_t directiveLength(const std::string& format, size_t start) {
    size_t i = start + 1;
    // strchr also finds the terminating NUL of kFlags, so a NUL inside the format needs its own
    // test.
    while (i < format.size() && std::strchr(kFlags, format[i]) && format[i] != '\0') {
        ++i;
    }
    auto digits = [&] {
        const size_t first = i;
        while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
            ++i;
        }
        return i - first;
    };
    // For "%05d" the 0 is taken as a flag, 5 is the width and d ends the directive, giving length
    // 4; "%100d" stops here with three digits.
    if (digits() > kMaxFieldDigits) {
        return 0;
    }
    if (i < format.size() && format[i] == '.') {
        ++i;
        if (digits() > kMaxFieldDigits) {
            return 0;
        }
    }
    // A '*' or a length modifier such as 'l' ends up here and is refused, so a directive cannot
    // consume a second argument or expect one wider than int.
    if (i >= format.size() || format[i] == '\0' || !std::strchr(kConversions, format[i])) {
        return 0;
    }
    return i - start + 1;
}

}  // namespace

std::optional<std::string> SafeIntegerFormat::format(const std::string& format,
                                                     const std::vector<int>& values) {
    std::string result;
    size_t next = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            result += format[i];
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            result += '%';
            ++i;
            continue;
        }
        const size_t length = directiveLength(format, i);
        if (length == 0 || next >= values.size()) {
            return std::nullopt;
        }
        // The directive is checked: one integer conversion, so one int argument.
        const std::string directive = format.substr(i, length);
        // Width and precision reach 99 at most, so the longest output is 99 digits with a
        // two-character "0x" prefix and the NUL, 102 bytes.
        char buffer[128];
        std::snprintf(buffer, sizeof buffer, directive.c_str(), values[next++]);
        result += buffer;
        // The loop's own increment steps over the last character of the directive.
        i += length - 1;
    }
    // Too few values were refused inside the loop; this refuses values left over, such as three
    // for "%d of %d".
    if (next != values.size()) {
        return std::nullopt;
    }
    return result;
}

std::string SafeIntegerFormat::formatOr(const std::string& format, const std::string& fallback,
                                        const std::vector<int>& values) {
    if (auto formatted = SafeIntegerFormat::format(format, values)) {
        return *formatted;
    }
    // A fallback that does not fit either gives an empty string.
    return SafeIntegerFormat::format(fallback, values).value_or("");
}
