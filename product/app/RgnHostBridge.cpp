/*
 * Passes the host's view commands on to the region board currently shown. Every call looks the
 * board up afresh through matchedBoard and keeps no pointer, so a board replaced by a later load
 * is not used by mistake. Without a matching board, setters do nothing and getters return a fixed
 * answer.
 */
#include "product/app/RgnHostBridge.h"

#include "generic/app/HostBridge.h"
#include "product/gui/VTRgnGuiBoard.h"

namespace {
constexpr int kDefaultRulersState = 1;
constexpr int kDefaultSelectedColor = 1;
}  // namespace

// Checks the puzzle before the scene, since a board can still be on screen for a puzzle other than
// the host's. Callers must expect null.
VTRgnGuiBoard* RgnHostBridge::matchedBoard() {
    if (!HostBridge::isPuzzleMatch()) {
        return nullptr;
    }
    return engine::as<VTRgnGuiBoard>(HostBridge::guiBoardSceneBoard());
}

bool RgnHostBridge::nativeGetPanesFreeze() {
    VTRgnGuiBoard* board = matchedBoard();
    return board && board->getPanesFreeze();
}

void RgnHostBridge::nativeSetPanesFreeze(bool freeze) {
    if (VTRgnGuiBoard* board = matchedBoard()) {
        board->setPanesFreeze(freeze);
    }
}

int RgnHostBridge::nativeGetRulersState() {
    VTRgnGuiBoard* board = matchedBoard();
    return board ? board->getRulersState() : kDefaultRulersState;
}

void RgnHostBridge::nativeSetRulersState(int state) {
    if (VTRgnGuiBoard* board = matchedBoard()) {
        board->setRulersState(state);
    }
}

void RgnHostBridge::nativeSetSelectedColor(int colorIndex) {
    if (VTRgnGuiBoard* board = matchedBoard()) {
        board->setSelectedColorIndex(colorIndex);
    }
}

int RgnHostBridge::nativeGetSelectedColor() {
    VTRgnGuiBoard* board = matchedBoard();
    return board ? board->getSelectedColorIndex() : kDefaultSelectedColor;
}

bool RgnHostBridge::nativeShowHint() {
    VTRgnGuiBoard* board = matchedBoard();
    return board && board->showHint();
}
