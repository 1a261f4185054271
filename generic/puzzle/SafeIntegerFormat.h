// Formats integers with a printf-style format that comes from outside (a host's localised
// string) without letting it reach printf unchecked: only integer conversions (d, i, u, o, x, X)
// with flags, width and precision, and "%%", are accepted, and there must be exactly one
// conversion per value.
#pragma once

#include <optional>
#include <string>
#include <vector>

class SafeIntegerFormat {
public:
    SafeIntegerFormat() = delete;

    // Nothing when the format holds anything else or the wrong number of conversions.
    static std::optional<std::string> format(const std::string& format,
                                             const std::vector<int>& values);
    // The format when it fits the values, else the fallback (which must fit).
    static std::string formatOr(const std::string& format, const std::string& fallback,
                                const std::vector<int>& values);
};
