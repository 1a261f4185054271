/*
 * Checks the application object through a subclass that counts its callbacks: the shared pointer,
 * the launch result, the animation interval and the language. The tests change process-wide state,
 * so the interval and LANG are put back before the tests end.
 */
#include "engine/stage/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/stage/Stage.h"

namespace {

class RecordingApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        ++launches;
        return launchSucceeds;
    }
    void applicationDidEnterBackground() override { ++backgrounds; }
    void applicationWillEnterForeground() override { ++foregrounds; }

    bool launchSucceeds = true;
    int launches = 0;
    int backgrounds = 0;
    int foregrounds = 0;
};

TEST(ApplicationTest, TheLastMadeIsSharedAndRunLaunchesIt) {
    // Holds only while no other application object is alive in the process.
    EXPECT_EQ(engine::Application::getShared(), nullptr);
    {
        RecordingApp app;
        EXPECT_EQ(engine::Application::getShared(), &app);
        EXPECT_TRUE(app.run());
        EXPECT_EQ(app.launches, 1);
        app.launchSucceeds = false;
        // The result of run follows the launch callback, so the same object can succeed first and
        // fail now.
        EXPECT_FALSE(app.run());
    }
    EXPECT_EQ(engine::Application::getShared(), nullptr);
}

TEST(ApplicationTest, TheAnimationIntervalIsTheStages) {
    RecordingApp app;
    const double before = engine::Stage::getInstance().getAnimationInterval();
    app.setAnimationInterval(0.025);
    EXPECT_DOUBLE_EQ(engine::Stage::getInstance().getAnimationInterval(), 0.025);
    engine::Stage::getInstance().setAnimationInterval(before);
    EXPECT_EQ(app.getTargetPlatform(), engine::TargetPlatform::Linux);
}

TEST(ApplicationTest, TheLanguageComesFromTheEnvironment) {
    const char* saved = std::getenv("LANG");
    // A copy is needed, because setenv may overwrite or move the string that getenv points to.
    const std::string kept = saved ? saved : "";
    RecordingApp app;
    struct Case {
        const char* lang;
        const char* language;
    };
    // Region and encoding are dropped and the case lowered, so de_CH.UTF-8 gives de; C, POSIX and
    // an empty value fall back to en.
    for (const Case& c : {Case{"de_CH.UTF-8", "de"}, Case{"FR", "fr"}, Case{"C", "en"},
                          Case{"POSIX", "en"}, Case{"", "en"}}) {
        setenv("LANG", c.lang, 1);
        EXPECT_EQ(app.getCurrentLanguage(), c.language) << c.lang;
    }
    unsetenv("LANG");
    EXPECT_EQ(app.getCurrentLanguage(), "en");
    if (saved) {
        setenv("LANG", kept.c_str(), 1);
    }
}

}  // namespace
