// What the window player's mouse and keys do: one list, which the F1 overlay shows, `tessera play
// --help` prints and the README repeats.
#pragma once

#include <string>
#include <vector>

struct PlayerKey {
    const char* keys;
    const char* action;
};

const std::vector<PlayerKey>& playerKeys();

// The list as lines of text, the keys in a column of their own.
std::string playerKeysText();
