// The congratulations overlay around a solved board: the solved icon, the title and the play time
// above the board, the puzzle's name below it, previous and next buttons near the bottom of the
// window, and an invisible full-window button that leaves the puzzle.
#pragma once

#include "engine/base/Rect.h"
#include "engine/scene/TouchLayer.h"

class VTGenGuiBoard;
class VTGenPuzzle;

class VTGenGuiCongratulations {
public:
    VTGenGuiCongratulations() = delete;

    static constexpr const char* kTimerMessageKey = "AllCongratulationsTimerMessage";
    static constexpr const char* kTimerFallbackFormat = "%d:%02d:%02d";
    static constexpr const char* kPrevButtonKey = "AllCongratulationsButtonPrev";
    static constexpr const char* kNextButtonKey = "AllCongratulationsButtonNext";
    static constexpr const char* kWeeklyBonusSuffix = "WeeklyBonus";

    // The square, in window coordinates, into which a solved board is fitted.
    static engine::Rect boundsForWinSize(const engine::Size& win);
    // The overlay for the board's current frame; the caller adds it to the scene.
    static engine::TouchLayer* build(VTGenGuiBoard* board, VTGenPuzzle* puzzle);
    // The play time as the host's format shows it (hours, minutes, seconds).
    static std::string playTimeText(long long seconds);
};
