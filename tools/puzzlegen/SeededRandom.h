// A small deterministic random source (SplitMix64). The same seed gives the same numbers with
// every compiler and standard library, so a picture and a seed always make the same puzzle.
#pragma once

#include <cstdint>
#include <string_view>

class SeededRandom {
public:
    explicit SeededRandom(uint64_t seed) : state_(seed) {}

    uint64_t next();
    // Uniform in [0, bound); bound must be positive.
    int below(int bound);

    // A seed made from a text (FNV-1a), to derive streams from names.
    static uint64_t hash(std::string_view text);

private:
    uint64_t state_;
};
