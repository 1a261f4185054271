/*
 * Runs a file's text through the checks in order of cost to the caller's message: XML syntax,
 * conversion by the shared factory's reader, then checkConverted for what both of those let
 * through. The first failure ends the run, and its reason is worded to follow a mention of the
 * file. Code that has already parsed and converted a text can enter at checkConverted directly.
 */
#include "generic/puzzle/PuzzleFileCheck.h"

#include <cctype>

#include "engine/base/StringObject.h"
#include "generic/model/VTGenPuzzleFactory.h"

namespace {

constexpr std::string_view kReferenceStart = "&#";

// The numeric character reference at the start of the text ("&#48;", "&#x30;") names
// character 0.
bool isNulReference(std::string_view text) {
    size_t at = kReferenceStart.size();
    const bool hexadecimal = at < text.size() && (text[at] == 'x' || text[at] == 'X');
    // Traced: "&#x00;" has its digits from index 3, all zero, and matches; "&#48;" fails on the 4,
    // and "&#;" has no digits at all.
    at += hexadecimal ? 1 : 0;
    const size_t digits = at;
    bool zero = true;
    // The cast matters because the cctype functions are undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    while (at < text.size() && (hexadecimal ? std::isxdigit(static_cast<unsigned char>(text[at]))
                                            : std::isdigit(static_cast<unsigned char>(text[at])))) {
        zero = zero && text[at] == '0';
        ++at;
    }
    return at > digits && at < text.size() && text[at] == ';' && zero;
}

// XML has no NUL character, but the DOM reads "&#0;" as one and ends the text there: an
// identifier would lose what follows without a word.
bool holdsNulCharacter(std::string_view text) {
    if (text.find('\0') != std::string_view::npos) {
        return true;
    }
    // Each search resumes one character after the last start, so a harmless reference such as
    // "&#48;" does not hide a later "&#0;".
    for (size_t at = text.find(kReferenceStart); at != std::string_view::npos;
         at = text.find(kReferenceStart, at + 1)) {
        if (isNulReference(text.substr(at))) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<std::string> PuzzleFileCheck::check(std::string_view text,
                                                  pugi::xml_document& document) {
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        return std::string("it is not well-formed XML: ") + parsed.description();
    }
    VTGenPuzzleFactory* factory = VTGenPuzzleFactory::getSharedFactory();
    if (!factory) {
        return std::string("no puzzle reader is installed");
    }
    VTGenFormatPuzzle* puzzle = factory->createFormatPuzzle();
    engine::StringObject* error = nullptr;
    // The reader may fail without filling in error, hence the general wording below for a null
    // one.
    if (!puzzle->fromXML(document.document_element(), &error)) {
        return "it does not convert: " +
               (error ? error->getString() : std::string("a part of it cannot be read"));
    }
    return checkConverted(text, *puzzle);
}

std::optional<std::string> PuzzleFileCheck::checkConverted(std::string_view text,
                                                           const VTGenFormatPuzzle& puzzle) {
    // This has to look at the raw text: in the converted puzzle the identifier would already be
    // cut short.
    if (holdsNulCharacter(text)) {
        return std::string("it holds a NUL character, which XML does not allow");
    }
    const VTGenFormatData* data = puzzle.getData();
    const VTGenFormatDimensions* dimensions = data ? data->getDimensions() : nullptr;
    // A missing data or dimensions element is reported as 0 x 0, the same way as a board that
    // states zero.
    if (!dimensions || dimensions->getWidth() <= 0 || dimensions->getHeight() <= 0) {
        const int width = dimensions ? dimensions->getWidth() : 0;
        const int height = dimensions ? dimensions->getHeight() : 0;
        return "its dimensions " + std::to_string(width) + " x " + std::to_string(height) +
               " are not positive";
    }
    return std::nullopt;
}
