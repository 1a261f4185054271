/*
 * Advances a 64-bit counter by a fixed step and mixes a copy of it, so state_ holds just the
 * counter and below() uses up one draw.
 */
#include "tools/puzzlegen/SeededRandom.h"

uint64_t SeededRandom::next() {
    uint64_t value = (state_ += 0x9e3779b97f4a7c15ull);
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ull;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebull;
    return value ^ (value >> 31);
}

int SeededRandom::below(int bound) {
    return static_cast<int>(next() % static_cast<uint64_t>(bound));
}

uint64_t SeededRandom::hash(std::string_view text) {
    uint64_t value = 0xcbf29ce484222325ull;
    // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
    // change the hash.
    for (char character : text) {
        value = (value ^ static_cast<unsigned char>(character)) * 0x100000001b3ull;
    }
    return value;
}
