// The system's calls back to its host that the views make: leaving the puzzle, previous and next
// puzzle, the cursor tip and localised texts. A host method that is missing is logged and the
// call does nothing (or answers its fallback).
#pragma once

#include <string_view>

#include "engine/base/StringObject.h"

void exitPuzzle();
void playPrevPuzzle();
void playNextPuzzle();
void alertCursorTipJNI();
// The host's text for the key; the key itself when the host has no such method.
engine::StringObject* localizedString(std::string_view key);
