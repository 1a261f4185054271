/*
 * Converts between UTF-8 bytes and code points. Decoding takes the length from the lead byte,
 * gathers the continuation bytes and then checks the result, while encoding picks the length from
 * the code point's size. Both directions share one test of what may be encoded.
 */
#include "engine/base/Utf8.h"

namespace engine {

namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;

bool isEncodable(char32_t code) {
    return code <= kLastCodePoint && !(code >= kFirstSurrogate && code <= kLastSurrogate);
}

// The length of the sequence a lead byte starts (0: not a lead byte).
int sequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if ((lead >> 5) == 0x6) {
        return 2;
    }
    if ((lead >> 4) == 0xE) {
        return 3;
    }
    // Continuation bytes (10xxxxxx) and leads from 0xF8 up end here as 0.
    return (lead >> 3) == 0x1E ? 4 : 0;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    // Indexed by sequence length: a smaller value was written overlong. The bytes C0 80 decode to
    // 0, below the 0x80 a two-byte sequence must reach.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    static constexpr unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = sequenceLength(lead);
        // Checked before the loop below, which would otherwise read past the end of a truncated
        // text.
        bool valid = length > 0 && i + length <= text.size();
        char32_t code = valid ? lead & kLeadMask[length] : 0;
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        valid = valid && code >= kSmallest[length] && isEncodable(code);
        out.push_back(valid ? code : kReplacementCharacter);
        // A bad sequence gives up only its first byte, so in E2 82 41 the first two bytes become
        // one replacement each and the 'A' survives.
        i += valid ? static_cast<size_t>(length) : 1;
    }
    return out;
}

void appendUtf8(std::string& text, char32_t code) {
    if (!isEncodable(code)) {
        code = kReplacementCharacter;
    }
    if (code < 0x80) {
        text.push_back(static_cast<char>(code));
        return;
    }
    // Each branch writes all but the last byte: U+20AC gives E2 and 82 here, and the shared line
    // at the end adds AC.
    if (code < 0x800) {
        text.push_back(static_cast<char>(0xC0 | (code >> 6)));
    } else if (code < 0x10000) {
        text.push_back(static_cast<char>(0xE0 | (code >> 12)));
        text.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xF0 | (code >> 18)));
        text.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    }
    text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
}

}  // namespace engine
