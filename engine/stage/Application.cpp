/*
 * Keeps the pointer to the shared application and supplies the default platform answers, passing
 * the frame interval on to the stage.
 */
#include "engine/stage/Application.h"

#include "engine/core/Locale.h"
#include "engine/stage/Stage.h"

namespace engine {

namespace {

Application* sharedApplication = nullptr;

}  // namespace

Application::Application() {
    sharedApplication = this;
}

Application::~Application() {
    // With A made and then B, destroying A leaves B shared; destroying B leaves null, even if A
    // still exists.
    if (sharedApplication == this) {
        sharedApplication = nullptr;
    }
}

Application* Application::getShared() {
    return sharedApplication;
}

void Application::setAnimationInterval(double seconds) {
    Stage::getInstance().setAnimationInterval(seconds);
}

std::string Application::getCurrentLanguage() {
    return Locale::getEnvironmentLanguage();
}

TargetPlatform Application::getTargetPlatform() {
#ifdef __ANDROID__
    return TargetPlatform::Android;
#else
    return TargetPlatform::Linux;
#endif
}

bool Application::run() {
    // Runs no frame loop: it returns as soon as the launch callback does.
    return applicationDidFinishLaunching();
}

}  // namespace engine
