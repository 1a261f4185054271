/*
 * Checks UTF-8 in both directions, including input that is not valid: neither direction fails, but
 * puts the replacement character in its place.
 */
#include <gtest/gtest.h>

#include "engine/base/Utf8.h"

using engine::decodeUtf8;

TEST(Utf8, DecodesWellFormedSequencesOfEveryLength) {
    EXPECT_EQ(decodeUtf8("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"),
              std::u32string({U'a', 0xE9, 0x20AC, 0x1F600}));
    // The length is given because a zero byte is a character here, not the end.
    EXPECT_EQ(decodeUtf8(std::string_view("\0z", 2)), std::u32string({0, U'z'}));
}

// Decoding resumes at the next byte after a bad one, so a bad sequence gives as many replacements
// as it has bytes, and a good character inside it, like the bracket, survives.
TEST(Utf8, IllFormedBytesBecomeOneReplacementEach) {
    constexpr char32_t r = engine::kReplacementCharacter;
    const struct {
        const char* bytes;
        std::u32string codes;
    } cases[] = {
        {"\x80x", {r, U'x'}},                // continuation without a lead
        {"\xC0\x80", {r, r}},                // overlong NUL
        {"\xED\xA0\x80", {r, r, r}},         // an encoded surrogate
        {"\xF4\x90\x80\x80", {r, r, r, r}},  // past U+10FFFF
        {"\xE2\x82", {r, r}},                // truncated at the end
        {"\xE2(\xAC", {r, U'(', r}},         // broken in the middle
        {"\xFF", {r}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decodeUtf8(c.bytes), c.codes) << c.bytes;
    }
}

TEST(Utf8, EncodingRoundTripsAndRefusesWhatIsNoCodePoint) {
    std::string text;
    for (char32_t code : {U'a', char32_t(0xE9), char32_t(0x20AC), char32_t(0x1F600), char32_t(0)}) {
        engine::appendUtf8(text, code);
    }
    // 1 + 2 + 3 + 4 bytes and the final zero make 11.
    EXPECT_EQ(text, std::string("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\0", 11));
    std::string refused;
    engine::appendUtf8(refused, 0xD800);
    engine::appendUtf8(refused, 0x110000);
    EXPECT_EQ(refused, "\xEF\xBF\xBD\xEF\xBF\xBD");
}
