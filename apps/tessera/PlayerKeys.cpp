/*
 * Holds the table of keys with their actions and formats it as two aligned columns, in the order
 * in which the entries stand.
 */
#include "apps/tessera/PlayerKeys.h"

#include <algorithm>
#include <cstring>

const std::vector<PlayerKey>& playerKeys() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<PlayerKey> keys = {
        {"Click", "paint the cell (a drag moves the cursor or a ruler)"},
        {"Right-drag", "move the board (two fingers)"},
        {"Wheel", "zoom around the pointer"},
        {"Arrows", "move the square cursor a cell, Shift+arrows five"},
        {"Space, Enter", "paint the cell under the square cursor"},
        {"1-9", "the colour to paint with (a click on the colour bar too)"},
        {"Ctrl+Z", "undo"},
        {"Ctrl+Y, Ctrl+Shift+Z", "redo"},
        {"R twice", "restart the puzzle"},
        {"S twice", "show the solution"},
        {"C", "check the puzzle"},
        {"H", "a hint: the next step, or a wrong region"},
        {"F", "freeze the clue panes or let them go"},
        {"Shift+0, 1, 2", "rulers off, following the cursor, locked"},
        {"P", "square cursor on or off"},
        {"B", "automatic blank marks on or off"},
        {"E", "error colours on or off"},
        {"T", "play time on or off"},
        {"N, Shift+N", "next or previous puzzle"},
        {"F1, ?", "this list"},
        {"F12", "save the window as the --screenshot file"},
        {"Esc", "close this list, or leave"},
    };
    return keys;
}

std::string playerKeysText() {
    size_t width = 0;
    for (const PlayerKey& key : playerKeys()) {
        // strlen counts bytes, so the columns line up only while the key names are plain ASCII.
        width = std::max(width, std::strlen(key.keys));
    }
    std::string text;
    for (const PlayerKey& key : playerKeys()) {
        // The longest name has 20 characters, so "C" is followed by 21 spaces and every action
        // starts after 24. As width is the maximum, the subtraction cannot wrap below zero.
        text += "  " + std::string(key.keys) + std::string(width + 2 - std::strlen(key.keys), ' ') +
                key.action + "\n";
    }
    return text;
}
