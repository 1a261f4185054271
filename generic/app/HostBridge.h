// The native side of the host's commands and queries. Every command and query that concerns the
// puzzle acts only on the puzzle the host believes is shown: the main puzzle must exist and its
// identifier must equal, byte for byte, the one the host last set. Everything runs synchronously
// on the calling thread, which must be the engine's.
#pragma once

#include <string>

#include "engine/base/NeverDestroyed.h"
#include "engine/scene/SceneNode.h"

class VTChangeNotifier;
class VTGenGuiBoard;

class HostBridge {
public:
    HostBridge() = delete;

    static void nativeSetPuzzleParams(const std::string& puzzleId, const std::string& volumeId,
                                      int puzzleIndex, int volumeSize);
    static void nativeUndo();
    static void nativeRedo();
    static void nativeShowErrors();
    static void nativeFixErrors();
    static void nativeShowAssistant(bool show);
    static void nativeActionsShowed();
    static void nativeSettingsChanged();
    static bool nativeHasUndo();
    static bool nativeHasRedo();
    static bool nativeIsSolved();
    static bool nativeIsCleared();
    static void nativeSolve();
    static void nativeRestart();
    static int nativeGetErrorsCount();
    static int nativeGetNextMoveHintCategory();
    static long long nativeGetPlayTime();
    static void nativeSetBottomInset(int inset);
    static int nativeGetBottomInset();
    static bool nativeGetIsAutoFillOn();
    static bool nativeGetIsAssistantHintDisplayed();
    static bool isRuntimeArch64() { return true; }

    // The host's values, as last set.
    static std::string getPuzzleId() { return *hostPuzzleId_; }
    static const std::string& getVolumeId() { return *hostVolumeId_; }
    static int getPuzzleIndex() { return hostPuzzleIndex_; }
    static int getVolumeSize() { return hostVolumeSize_; }
    static int getMaxBottomInset() { return maxBottomInset_; }

    // The puzzle the host names is the one loaded.
    static bool isPuzzleMatch();
    // The first child of the scene that is a generic board view; null when there is none.
    static VTGenGuiBoard* boardOf(const engine::SceneNode* scene);
    // The board view of the scene the application keeps for the board.
    static VTGenGuiBoard* guiBoardSceneBoard();

    // Made at the first renderer start and kept for the process.
    static VTChangeNotifier* getChangeNotifier();
    static void createChangeNotifier();
    static void registerOnUserPuzzleChange(const char* name);
    static void notifyUserPuzzleChange();

    // Forgets the host's values and the change notifier (tests, and the end of a host).
    static void reset();

private:
    // Never destroyed, as every process-wide object: a host may exit at any moment.
    static engine::NeverDestroyed<std::string> hostPuzzleId_;
    static engine::NeverDestroyed<std::string> hostVolumeId_;
    static int hostPuzzleIndex_;
    static int hostVolumeSize_;
    static int maxBottomInset_;
};
