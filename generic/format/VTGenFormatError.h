// How a format reader reports the first piece it could not use: one message format for every
// reader, and the source paths the messages name.
#pragma once

#include "engine/base/StringObject.h"

// The path of each generic reader's source file, as its messages name it.
namespace VTGenFormatSource {
inline constexpr char kPuzzle[] = "generic/format/VTGenFormatPuzzle";
inline constexpr char kHeader[] = "generic/format/VTGenFormatHeader";
inline constexpr char kCode[] = "generic/format/VTGenFormatCode";
inline constexpr char kVersion[] = "generic/format/VTGenFormatVersion";
inline constexpr char kDimensions[] = "generic/format/VTGenFormatDimensions";
inline constexpr char kPalette[] = "generic/format/VTGenFormatPalette";
inline constexpr char kColor[] = "generic/format/VTGenFormatColor";
inline constexpr char kData[] = "generic/format/VTGenFormatData";
inline constexpr char kSave[] = "generic/format/VTGenFormatSave";
inline constexpr char kGrid[] = "generic/format/VTGenFormatGrid";
inline constexpr char kRow[] = "generic/format/VTGenFormatRow";
inline constexpr char kBlock[] = "generic/format/VTGenFormatBlock";
inline constexpr char kColorHint[] = "generic/format/VTGenFormatColorHint";
inline constexpr char kPath[] = "generic/format/VTGenFormatPath";
inline constexpr char kPathGroup[] = "generic/format/VTGenFormatPathGroup";
inline constexpr char kPencilMark[] = "generic/format/VTGenFormatPencilMark";
}  // namespace VTGenFormatSource

// Bound to one reader's error out-parameter and source path. Both reports store an autoreleased
// message in the out-parameter (when there is one) and return false, so that a reader can end
// with `return report.missing("width");`.
class VTGenFormatError {
public:
    VTGenFormatError(engine::StringObject** error, const char* source)
        : error_(error), source_(source) {}

    // "<source>::fromXML: <piece> empty": the piece is absent.
    bool missing(const char* piece) const;
    // "<source>::fromXML: <piece> invalid": the piece is present but cannot be used.
    bool invalid(const char* piece) const;

private:
    bool report(const char* piece, const char* problem) const;

    engine::StringObject** error_;
    const char* source_;
};
