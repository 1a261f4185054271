/*
 * Lets the host control the puzzle and ask about it through static functions. The host first names
 * its puzzle with nativeSetPuzzleParams; the names are kept in static state and isPuzzleMatch
 * compares the id with the main puzzle's. Undo, redo, checks and settings go out as notifications
 * without that comparison, while queries, solving and restarting work only on a matching puzzle
 * and otherwise give a neutral answer or do nothing. reset returns the state to its start.
 */
#include "generic/app/HostBridge.h"

#include <algorithm>

#include "engine/base/BoolObject.h"
#include "engine/base/NeverDestroyed.h"
#include "engine/base/RefPtr.h"
#include "engine/core/NotificationCenter.h"
#include "engine/stage/Stage.h"
#include "generic/app/GenericApp.h"
#include "generic/app/VTChangeNotifier.h"
#include "generic/gui/VTGenGuiBoard.h"
#include "generic/model/Notifications.h"
#include "generic/puzzle/VTGenPuzzle.h"

using engine::NotificationCenter;
using engine::Stage;

engine::NeverDestroyed<std::string> HostBridge::hostPuzzleId_;
engine::NeverDestroyed<std::string> HostBridge::hostVolumeId_;
// -1 for the index and the size means that the host has named no puzzle yet, or none since reset.
int HostBridge::hostPuzzleIndex_ = -1;
int HostBridge::hostVolumeSize_ = -1;
int HostBridge::maxBottomInset_ = 0;

namespace {

// Built at first use, so it does not depend on the order in which statics of other files are
// initialised.
engine::RefPtr<VTChangeNotifier>& changeNotifier() {
    static engine::NeverDestroyed<engine::RefPtr<VTChangeNotifier>> notifier;
    return *notifier;
}

void post(const char* name) {
    NotificationCenter::shared().postNotification(name);
}

// The main puzzle's board when the host's puzzle is the one loaded.
VTGenModelBoard* matchedBoard() {
    // isPuzzleMatch is true only with a main puzzle, so the dereference needs no check of its own.
    return HostBridge::isPuzzleMatch() ? VTGenPuzzle::mainPuzzle()->getBoard() : nullptr;
}

}  // namespace

bool HostBridge::isPuzzleMatch() {
    VTGenPuzzle* puzzle = VTGenPuzzle::mainPuzzle();
    return puzzle && puzzle->getPuzzleId()->getString() == *hostPuzzleId_;
}

VTGenGuiBoard* HostBridge::boardOf(const engine::SceneNode* scene) {
    if (!scene) {
        return nullptr;
    }
    // Looks at direct children only and gives the first board; one nested deeper is not found.
    for (engine::SceneNode* child : scene->getChildren()) {
        if (auto* board = engine::as<VTGenGuiBoard>(child)) {
            return board;
        }
    }
    return nullptr;
}

// This is the board of the screen the application keeps, which need not be the running one that
// nativeGetIsAutoFillOn looks at.
VTGenGuiBoard* HostBridge::guiBoardSceneBoard() {
    GenericApp* app = GenericApp::shared();
    return app ? boardOf(app->getGuiBoardScene()) : nullptr;
}

void HostBridge::nativeSetPuzzleParams(const std::string& puzzleId, const std::string& volumeId,
                                       int puzzleIndex, int volumeSize) {
    *hostPuzzleId_ = puzzleId;
    *hostVolumeId_ = volumeId;
    hostPuzzleIndex_ = puzzleIndex;
    hostVolumeSize_ = volumeSize;
    GenericApp* app = GenericApp::shared();
    VTGenPuzzle* puzzle = VTGenPuzzle::mainPuzzle();
    // The new id is already stored, so isPuzzleMatch here asks whether the named puzzle is loaded
    // already; repeating the same id loads nothing, even with another index or volume.
    if (!Stage::getInstance().getRunningScreen() || !puzzle || isPuzzleMatch() || !app ||
        !app->getIsForeground()) {
        // The next renderer start loads the puzzle these values name.
        return;
    }
    // Observers hear of the closing while the old puzzle is still the main one; the load below
    // replaces it.
    post(NOTIFY_SYSTEM_PUZZLE_CLOSING);
    Stage::getInstance().popToRootScreen();
    app->loadPuzzle(*hostPuzzleId_, *hostVolumeId_, hostPuzzleIndex_, hostVolumeSize_);
    if (VTChangeNotifier* notifier = getChangeNotifier()) {
        notifier->onPuzzleChanged(nullptr);
    }
}

void HostBridge::nativeUndo() {
    post(NOTIFY_ACTION_UNDO);
}

void HostBridge::nativeRedo() {
    post(NOTIFY_ACTION_REDO);
}

void HostBridge::nativeShowErrors() {
    post(NOTIFY_ACTION_CHECK_PUZZLE);
}

void HostBridge::nativeFixErrors() {
    post(NOTIFY_ACTION_FIX_PUZZLE);
}

void HostBridge::nativeShowAssistant(bool show) {
    NotificationCenter::shared().postNotification(NOTIFY_ACTION_SHOW_ASSISTANT,
                                                  engine::BoolObject::create(show));
}

void HostBridge::nativeActionsShowed() {
    post(NOTIFY_ACTIONS_SHOWED);
}

void HostBridge::nativeSettingsChanged() {
    post(NOTIFY_ACTION_PREFERENCES_CHANGED);
}

bool HostBridge::nativeHasUndo() {
    VTGenModelBoard* board = matchedBoard();
    return board && board->hasUndo();
}

bool HostBridge::nativeHasRedo() {
    VTGenModelBoard* board = matchedBoard();
    return board && board->hasRedo();
}

bool HostBridge::nativeIsSolved() {
    VTGenModelBoard* board = matchedBoard();
    return board && board->getIsSolved();
}

bool HostBridge::nativeIsCleared() {
    VTGenModelBoard* board = matchedBoard();
    return board && board->getIsCleared();
}

void HostBridge::nativeSolve() {
    if (VTGenModelBoard* board = matchedBoard()) {
        board->solve();
    }
}

void HostBridge::nativeRestart() {
    if (VTGenModelBoard* board = matchedBoard()) {
        // Cleared before the notification, so observers find the board already reset.
        board->clear();
        post(NOTIFY_ACTION_RESTART);
    }
}

// -1 tells a missing or different puzzle apart from 0, a puzzle without errors.
int HostBridge::nativeGetErrorsCount() {
    VTGenModelBoard* board = matchedBoard();
    return board ? board->getErrorsInPuzzle() : -1;
}

int HostBridge::nativeGetNextMoveHintCategory() {
    VTGenModelBoard* board = matchedBoard();
    return board ? board->getNextMoveHintCategory() : -1;
}

long long HostBridge::nativeGetPlayTime() {
    return isPuzzleMatch() ? VTGenPuzzle::mainPuzzle()->getPlayTime() : 0;
}

void HostBridge::nativeSetBottomInset(int inset) {
    // Without a match the inset starts a new maximum; with one the maximum only grows. Insets 50
    // then 30 on a matching puzzle leave 50 here, while the board gets 30.
    if (!isPuzzleMatch()) {
        maxBottomInset_ = inset;
        return;
    }
    maxBottomInset_ = std::max(maxBottomInset_, inset);
    if (VTGenGuiBoard* board = guiBoardSceneBoard()) {
        board->setBottomInset(inset);
    }
}

int HostBridge::nativeGetBottomInset() {
    VTGenGuiBoard* board = isPuzzleMatch() ? guiBoardSceneBoard() : nullptr;
    return board ? board->getBottomInset() : 0;
}

bool HostBridge::nativeGetIsAutoFillOn() {
    VTGenGuiBoard* board =
        isPuzzleMatch() ? boardOf(Stage::getInstance().getRunningScreen()) : nullptr;
    return board && board->getIsAutoPencilmarksModeOn();
}

bool HostBridge::nativeGetIsAssistantHintDisplayed() {
    VTGenGuiBoard* board =
        isPuzzleMatch() ? boardOf(Stage::getInstance().getRunningScreen()) : nullptr;
    return board && board->getIsAssistantHintDisplayed();
}

VTChangeNotifier* HostBridge::getChangeNotifier() {
    return changeNotifier().get();
}

void HostBridge::createChangeNotifier() {
    // A second call keeps the existing notifier.
    if (!changeNotifier()) {
        changeNotifier().reset(VTChangeNotifier::create());
    }
}

void HostBridge::registerOnUserPuzzleChange(const char* name) {
    // Without a notifier the name is dropped, so createChangeNotifier has to come first.
    if (VTChangeNotifier* notifier = getChangeNotifier()) {
        notifier->registerOnUserPuzzleChange(name);
    }
}

void HostBridge::notifyUserPuzzleChange() {
    if (VTChangeNotifier* notifier = getChangeNotifier()) {
        notifier->onUserPuzzleChanged(nullptr);
    }
}

void HostBridge::reset() {
    hostPuzzleId_->clear();
    hostVolumeId_->clear();
    hostPuzzleIndex_ = -1;
    hostVolumeSize_ = -1;
    maxBottomInset_ = 0;
    // From here getChangeNotifier gives null until createChangeNotifier runs again.
    changeNotifier().reset();
}
