/*
 * Connects the application's life cycle to the stage, the main puzzle and the notification centre.
 * Launch takes the shared GL surface and uses the stage's frame size as the design size;
 * background and foreground then switch the play clock and isForeground_, which HostBridge reads
 * before it changes puzzles. loadPuzzle turns an identifier into file paths and hands them to
 * VTGenPuzzle, whose main puzzle the life-cycle methods act on.
 */
#include "generic/app/GenericApp.h"

#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/stage/GlSurface.h"
#include "engine/stage/Stage.h"
#include "generic/app/HostBridge.h"
#include "generic/gui/FamilyBackground.h"
#include "generic/gui/VTGenGuiBoard.h"
#include "generic/model/Notifications.h"
#include "generic/model/VTGenModelUpdateNotification.h"
#include "generic/puzzle/FamilyColors.h"
#include "generic/puzzle/HostServices.h"
#include "generic/puzzle/VTAppUtils.h"
#include "generic/puzzle/VTDirector.h"
#include "generic/puzzle/VTGenPuzzle.h"

using engine::Stage;
using engine::StringObject;

namespace {

constexpr double kAnimationInterval = 0.025;

}  // namespace

// Withdraws the published colours only while this is still the shared application, so that
// destroying a replaced one leaves its successor's colours in place.
GenericApp::~GenericApp() {
    if (Application::getShared() == this) {
        FamilyColors::publish(std::nullopt);
    }
}

void GenericApp::setFamilyColors(uint32_t color, uint32_t colorMid) {
    familyColor_ = color;
    familyColorMid_ = colorMid;
    FamilyColors::publish(FamilyColors{color, colorMid});
}

GenericApp* GenericApp::shared() {
    return dynamic_cast<GenericApp*>(Application::getShared());
}

bool GenericApp::applicationDidFinishLaunching() {
    Stage& stage = Stage::getInstance();
    // The surface goes in first, because the frame size read next becomes the design size.
    stage.setSurface(engine::GlSurface::getShared());
    const engine::Size frame = stage.getFrameSize();
    stage.setContentScaleFactor(1);
    stage.setDesignResolutionSize(frame, engine::ResolutionPolicy::NoBorder);
    stage.setDisplayStats(false);
    stage.setAnimationInterval(kAnimationInterval);
    isForeground_ = true;
    engine::log(engine::LogPriority::Info, VTAppUtils::getLogTag(),
                "launched: %g x %g points, language %s", frame.width, frame.height,
                getCurrentLanguage().c_str());
    return true;
}

void GenericApp::applicationDidEnterBackground() {
    if (VTGenPuzzle* puzzle = VTGenPuzzle::mainPuzzle()) {
        // Paused before the notification, so observers that save see a stopped clock.
        puzzle->setPlayTimePaused(true);
    }
    engine::NotificationCenter::shared().postNotification(
        NOTIFY_SYSTEM_APP_CLOSING,
        VTGenModelUpdateNotification::create(NOTIFY_SYSTEM_APP_CLOSING, nullptr));
    isForeground_ = false;
}

void GenericApp::applicationWillEnterForeground() {
    if (VTGenPuzzle* puzzle = VTGenPuzzle::mainPuzzle()) {
        // A solved puzzle stays paused; for an unsolved one the clock runs again.
        puzzle->setPlayTimePaused(puzzle->getBoard()->getIsSolved());
    }
    isForeground_ = true;
}

// Only a missing host method is logged; an empty answer falls back to the base class silently.
std::string GenericApp::getCurrentLanguage() {
    std::optional<std::string> language = HostServices::get().getCurrentLanguage();
    if (!language) {
        HostServices::logMissingMethod(host_interface::kGetCurrentLanguage,
                                       VTAppUtils::getLogTag());
    }
    // A locale without a language (the root locale) answers "".
    return language && !language->empty() ? *language : Application::getCurrentLanguage();
}

void GenericApp::loadPuzzle(std::string puzzleId, std::string volumeId, int puzzleIndex,
                            int volumeSize) {
    // The board on screen stops observing before the main puzzle is replaced, so notifications
    // sent during the load do not reach it.
    if (VTGenGuiBoard* board = HostBridge::boardOf(Stage::getInstance().getRunningScreen())) {
        board->removeAllObservers();
    }
    // An identifier that names no safe folder gives no puzzle files: nothing is read or written.
    StringObject* folder = VTAppUtils::getDataDir(puzzleId);
    const std::string cafPath = folder ? folder->getString() + "/" + VTGenPuzzle::kCafFileName : "";
    const std::string savePath =
        folder ? folder->getString() + "/" + VTGenPuzzle::kSaveFileName : "";
    // The parameters take volumeSize before puzzleIndex, the reverse of this method's order.
    VTGenPuzzle::loadPuzzle(VTGenPuzzleParams::create(
        StringObject::create(puzzleId), StringObject::create(cafPath),
        StringObject::create(savePath), StringObject::create(volumeId), volumeSize, puzzleIndex));
}

void GenericApp::pauseDirector() {
    VTDirector::shared()->pauseDirector();
}

void GenericApp::playDirector() {
    VTDirector::shared()->playDirector();
}

engine::SolidColorLayer* GenericApp::createBackgroundLayer() const {
    return createFamilyBackgroundLayer(familyColorMid_);
}
