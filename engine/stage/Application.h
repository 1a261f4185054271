// The application the engine drives: the host program creates one (it becomes the shared
// application), runs it once its surface exists, and tells it when it goes to the background
// and comes back.
#pragma once

#include <string>

namespace engine {

enum class TargetPlatform { Linux, Android };

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application made last; null when there is none.
    static Application* getShared();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // The stage's frame interval, in seconds.
    virtual void setAnimationInterval(double seconds);
    // The language as a two-letter code: here the environment's (Locale), "en" when none is set.
    virtual std::string getCurrentLanguage();
    virtual TargetPlatform getTargetPlatform();

    // Launches the application; false when its launch fails.
    bool run();
};

}  // namespace engine
