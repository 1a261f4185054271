// UTF-8 text as code points and back. Anything that is not well-formed UTF-8 decodes to the
// replacement character, so text from a host or a file can never produce an invalid code point.
#pragma once

#include <string>
#include <string_view>

namespace engine {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// Invalid, overlong or truncated sequences and encoded surrogates become U+FFFD, one per
// offending byte.
std::u32string decodeUtf8(std::string_view text);
// Appends the code point's UTF-8 bytes; a surrogate or a value past U+10FFFF appends U+FFFD.
void appendUtf8(std::string& text, char32_t code);

}  // namespace engine
