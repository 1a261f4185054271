// Whether a puzzle file can be played, decided in one place for the loaded puzzle and the hosts:
// well-formed XML without a NUL character, a document the product's reader converts whole, and
// a board whose dimensions are positive. A file that fails any of these is never shown.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "generic/format/VTGenFormatPuzzle.h"

class PuzzleFileCheck {
public:
    PuzzleFileCheck() = delete;

    // Why the file's text cannot be played; nothing when it can. The document receives the
    // parsed text; the conversion uses the shared factory's puzzle document.
    static std::optional<std::string> check(std::string_view text, pugi::xml_document& document);
    // What the readers themselves let through, for a text they parsed and converted.
    static std::optional<std::string> checkConverted(std::string_view text,
                                                     const VTGenFormatPuzzle& puzzle);
};
