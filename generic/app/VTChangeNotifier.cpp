/*
 * Listens to the notification center and reports changes to the host as numeric codes, all sent
 * through onPuzzleChangedJNI. init subscribes the fixed set of handlers, and
 * registerOnUserPuzzleChange adds further names later. The notifier remembers whether undo and
 * redo were available, so that an ordinary change is reported only when one of them flips.
 */
#include "generic/app/VTChangeNotifier.h"

#include "engine/core/NotificationCenter.h"
#include "generic/gui/VTGenGuiBoard.h"
#include "generic/model/Notifications.h"
#include "generic/puzzle/HostServices.h"
#include "generic/puzzle/VTAppUtils.h"
#include "generic/puzzle/VTGenPuzzle.h"

using engine::NotificationCenter;

namespace {

VTGenModelBoard* mainBoard() {
    VTGenPuzzle* puzzle = VTGenPuzzle::mainPuzzle();
    return puzzle ? puzzle->getBoard() : nullptr;
}

}  // namespace

VTChangeNotifier* VTChangeNotifier::create() {
    return engine::createObject<VTChangeNotifier>();
}

bool VTChangeNotifier::init() {
    auto& center = NotificationCenter::shared();
    for (const char* name : {NOTIFY_SYSTEM_PUZZLE_LOADED, NOTIFY_GROUP_END, NOTIFY_CELL_CHANGED,
                             NOTIFY_HINT_CHANGED}) {
        center.addObserver(this, &VTChangeNotifier::onPuzzleChanged, name);
    }
    center.addObserver(this, &VTChangeNotifier::onPuzzleSolve, NOTIFY_SOLVED);
    center.addObserver(this, &VTChangeNotifier::onPuzzleClear, NOTIFY_CLEARED);
    center.addObserver(this, &VTChangeNotifier::onAssistantDisplayedOrHided,
                       NOTIFY_ASSISTANT_DISPLAYED_OR_HIDED);
    return true;
}

VTChangeNotifier::~VTChangeNotifier() {
    // This also covers the names added through registerOnUserPuzzleChange, so no notification is
    // sent to a destroyed notifier.
    NotificationCenter::shared().removeAllObservers(this);
}

void VTChangeNotifier::onPuzzleChangedJNI(int code) {
    if (!HostServices::get().onNativePuzzleChanged(code)) {
        HostServices::logMissingMethod(host_interface::kOnNativePuzzleChanged,
                                       VTAppUtils::getLogTag());
    }
}

void VTChangeNotifier::onPuzzleChanged(engine::RefObject* object) {
    VTGenModelBoard* board = mainBoard();
    if (!board) {
        return;
    }
    const bool hasUndo = board->hasUndo();
    const bool hasRedo = board->hasRedo();
    // The object selects the code: null is a load, a board view is readiness, and anything else
    // counts only if undo or redo availability differs from the remembered state. A first move
    // turns hasUndo from false to true and sends code 1; a second leaves it true and sends
    // nothing.
    if (!object) {
        onPuzzleChangedJNI(kCodePuzzleLoaded);
    } else if (engine::as<VTGenGuiBoard>(object)) {
        onPuzzleChangedJNI(kCodeBoardReady);
    } else if (hasUndo != hasUndo_ || hasRedo != hasRedo_) {
        onPuzzleChangedJNI(kCodeUndoRedoChanged);
    }
    // Stored after a load or a ready board too, which gives the next comparison its starting
    // point.
    hasUndo_ = hasUndo;
    hasRedo_ = hasRedo;
}

void VTChangeNotifier::onPuzzleSolve(engine::RefObject*) {
    onPuzzleChangedJNI(kCodeSolved);
    // Forgetting both flags means that the next ordinary change with undo or redo available is
    // reported, even if it was available before the solution.
    hasUndo_ = hasRedo_ = false;
}

void VTChangeNotifier::onPuzzleClear(engine::RefObject*) {
    onPuzzleChangedJNI(kCodeCleared);
    hasUndo_ = hasRedo_ = false;
}

void VTChangeNotifier::onAssistantDisplayedOrHided(engine::RefObject*) {
    onPuzzleChangedJNI(kCodeAssistant);
}

void VTChangeNotifier::registerOnUserPuzzleChange(const char* name) {
    NotificationCenter::shared().addObserver(this, &VTChangeNotifier::onUserPuzzleChanged, name);
}

void VTChangeNotifier::onUserPuzzleChanged(engine::RefObject*) {
    VTGenModelBoard* board = mainBoard();
    if (board && board->hasExtraUserChange()) {
        // The host is told first, and the board's record of the extra change is updated after
        // that.
        onPuzzleChangedJNI(kCodeAssistant);
        board->updateExtraUserChange();
    }
}
