/*
 * Calls the free functions that the puzzle code uses to reach its host, first with the host
 * methods present and then with two of them missing. A missing method is logged and does not stop
 * the caller.
 */
#include <gtest/gtest.h>

#include "generic/puzzle/HostCallbacks.h"
#include "tests/support/LogCapture.h"
#include "tests/support/puzzle/RecordingHostServices.h"

using testing_support::InstalledRecordingHost;

TEST(HostCallbacksTest, CallbacksReachTheHostAndMissingOnesAreLogged) {
    InstalledRecordingHost host;
    exitPuzzle();
    playPrevPuzzle();
    playNextPuzzle();
    alertCursorTipJNI();
    EXPECT_EQ(host->getCallNames(),
              (std::vector<std::string>{"onNativeExitPuzzle", "onNativePlayPrevPuzzle",
                                        "onNativePlayNextPuzzle", "onNativeAlertCursorTip"}));
    host->localizedStrings["AllCongratulationsButtonNext"] = "Weiter";
    EXPECT_EQ(localizedString("AllCongratulationsButtonNext")->getString(), "Weiter");
    host->setMissing("getNativeLocalizedString");
    host->setMissing("onNativeExitPuzzle");
    testing_support::LogCapture log;
    // The host still has "Weiter" for this key, so getting the key itself back shows the fallback
    // for a missing method.
    EXPECT_EQ(localizedString("AllCongratulationsButtonNext")->getString(),
              "AllCongratulationsButtonNext");
    exitPuzzle();
    EXPECT_TRUE(
        log.has(engine::LogPriority::Error,
                "com/vantorgames/generic/GenPuzzleActivity/onNativeExitPuzzle() not found"));
}
