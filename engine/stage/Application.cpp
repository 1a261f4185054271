#include "engine/stage/Application.h"

#include <cctype>
#include <cstdlib>

#include "engine/stage/Stage.h"

namespace engine {

namespace {

Application* sharedApplication = nullptr;

}  // namespace

Application::Application() {
    sharedApplication = this;
}

Application::~Application() {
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
    // LANG looks like "de_CH.UTF-8"; "C" and "POSIX" name no language.
    const char* lang = std::getenv("LANG");
    const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    if (!lang || !letter(lang[0]) || !letter(lang[1]) || letter(lang[2])) {
        return "en";
    }
    return {static_cast<char>(std::tolower(lang[0])), static_cast<char>(std::tolower(lang[1]))};
}

TargetPlatform Application::getTargetPlatform() {
#ifdef __ANDROID__
    return TargetPlatform::Android;
#else
    return TargetPlatform::Linux;
#endif
}

bool Application::run() {
    return applicationDidFinishLaunching();
}

}  // namespace engine
