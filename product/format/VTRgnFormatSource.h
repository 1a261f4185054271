// The path of each region-puzzle reader's source file, as its messages name it.
#pragma once

namespace VTRgnFormatSource {
inline constexpr char kPuzzle[] = "VTRgnFormatPuzzle";
inline constexpr char kData[] = "VTRgnFormatData";
inline constexpr char kBlock[] = "VTRgnFormatBlock";
inline constexpr char kSave[] = "VTRgnFormatSave";
}  // namespace VTRgnFormatSource
