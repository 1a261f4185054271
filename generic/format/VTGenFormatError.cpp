/*
 * Both kinds of report end in one formatting function: a colour without "rgb" gives
 * "generic/format/VTGenFormatColor::fromXML: rgb empty".
 */
#include "generic/format/VTGenFormatError.h"

namespace {
constexpr char kOperation[] = "fromXML";
constexpr char kMissing[] = "empty";
constexpr char kInvalid[] = "invalid";
}  // namespace

bool VTGenFormatError::missing(const char* piece) const {
    return report(piece, kMissing);
}

bool VTGenFormatError::invalid(const char* piece) const {
    return report(piece, kInvalid);
}

bool VTGenFormatError::report(const char* piece, const char* problem) const {
    // A null out-parameter skips building the message; the result is false either way.
    if (error_) {
        *error_ = engine::StringObject::createWithFormat("%s::%s: %s %s", source_, kOperation,
                                                         piece, problem);
    }
    return false;
}
