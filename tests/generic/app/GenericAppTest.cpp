/*
 * Checks that the app's language is the host's answer, or the environment's when that answer is
 * empty or the host lacks the method.
 */
#include <gtest/gtest.h>

#include "engine/core/Locale.h"
#include "generic/app/GenericApp.h"
#include "tests/support/LogCapture.h"
#include "tests/support/puzzle/RecordingHostServices.h"

using testing_support::InstalledRecordingHost;

TEST(GenericApp, TheLanguageIsTheHostsOrTheEnvironmentsWhenTheHostHasNone) {
    InstalledRecordingHost host;
    GenericApp app;
    host->language = "de";
    EXPECT_EQ(app.getCurrentLanguage(), "de");
    host->language = "";
    EXPECT_EQ(app.getCurrentLanguage(), engine::Locale::getEnvironmentLanguage())
        << "a locale without a language";

    // Unlike an empty answer, a missing method must also leave a log line, so the capture starts
    // before the call.
    host->setMissing("getCurrentLanguage");
    testing_support::LogCapture log;
    EXPECT_EQ(app.getCurrentLanguage(), engine::Locale::getEnvironmentLanguage());
    EXPECT_TRUE(log.contains("com/vantorgames/generic/GenAppUtils/getCurrentLanguage() not found"));
}
