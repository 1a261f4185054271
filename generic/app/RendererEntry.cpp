/*
 * Starts, resumes, resizes and ends the engine's application. rendererInit takes a stage without a
 * surface as a first start and one with a surface as a lost context; after either it loads the
 * host's puzzle if needed and informs the change notifier. destroyApplication clears the stage's
 * surface, so a later rendererInit takes the first-start path again. The application and its
 * factory are kept in function-local statics, and the factory must be set before that first start.
 */
#include "generic/app/RendererEntry.h"

#include <memory>

#include "engine/base/NeverDestroyed.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Screen.h"
#include "engine/scene/SolidColorLayer.h"
#include "engine/stage/GlSurface.h"
#include "engine/stage/Stage.h"
#include "generic/app/GenericApp.h"
#include "generic/app/HostBridge.h"
#include "generic/app/VTChangeNotifier.h"
#include "generic/gui/VTGenGuiBoard.h"
#include "generic/model/Notifications.h"
#include "generic/puzzle/VTAppUtils.h"
#include "generic/puzzle/VTGenPuzzle.h"

using engine::Size;
using engine::Stage;

namespace {

// Sent when the surface comes back, for anything of the engine's that waits for it.
constexpr const char* kEngineComeToForeground = "event_come_to_foreground";

std::unique_ptr<engine::Application>& application() {
    static engine::NeverDestroyed<std::unique_ptr<engine::Application>> app;
    return *app;
}

ApplicationFactory& applicationFactory() {
    static engine::NeverDestroyed<ApplicationFactory> factory;
    return *factory;
}

void startApplication(const Size& frame) {
    engine::GlSurface::getShared()->setFrameSize(frame);
    application() = createApplication();
    if (!application()) {
        engine::log(engine::LogPriority::Error, VTAppUtils::getLogTag(),
                    "rendererInit: no application has been installed to start");
        return;
    }
    application()->run();
    // Made before rendererInit loads a puzzle, so that the notifier can already be listening when
    // the load is announced.
    HostBridge::createChangeNotifier();
    engine::Screen* root = engine::Screen::create();
    root->addChild(GenericApp::shared()->createBackgroundLayer());
    Stage::getInstance().runWithScreen(root);
}

void reloadAfterContextLoss(int width, int height) {
    Stage& stage = Stage::getInstance();
    // The old context took its GL objects with it, so graphics are reloaded before anything is
    // told of the return. The puzzle's own reload notice goes last, once the GL defaults and the
    // surface size are in place.
    stage.reloadGraphics();
    engine::NotificationCenter::shared().postNotification(kEngineComeToForeground);
    stage.restoreGlDefaults();
    rendererRotate(width, height);
    engine::NotificationCenter::shared().postNotification(NOTIFY_SYSTEM_PUZZLE_RELOADING);
}

}  // namespace

void setApplicationFactory(ApplicationFactory factory) {
    applicationFactory() = std::move(factory);
}

std::unique_ptr<engine::Application> createApplication() {
    return applicationFactory() ? applicationFactory()() : nullptr;
}

void rendererInit(int width, int height) {
    const Size frame(static_cast<float>(width), static_cast<float>(height));
    if (!Stage::getInstance().getSurface()) {
        startApplication(frame);
    } else {
        reloadAfterContextLoss(width, height);
    }
    GenericApp* app = GenericApp::shared();
    VTGenPuzzle* puzzle = VTGenPuzzle::mainPuzzle();
    // A matching puzzle is kept as it is, which lets play go on after a lost context. Otherwise
    // the screens above the root are popped before the host's puzzle is loaded.
    if (app && (!puzzle || !HostBridge::isPuzzleMatch())) {
        Stage::getInstance().popToRootScreen();
        app->loadPuzzle(HostBridge::getPuzzleId(), HostBridge::getVolumeId(),
                        HostBridge::getPuzzleIndex(), HostBridge::getVolumeSize());
    }
    if (VTChangeNotifier* notifier = HostBridge::getChangeNotifier()) {
        // Null makes the notifier report a loaded puzzle, code 0, provided there is a main board.
        notifier->onPuzzleChanged(nullptr);
    }
}

void rendererRotate(int width, int height) {
    engine::GlSurface* surface = engine::GlSurface::getShared();
    const Size size(static_cast<float>(width), static_cast<float>(height));
    // An unchanged size ends here, so repeated calls do not lay the board out again.
    if (!surface || surface->getFrameSize() == size) {
        return;
    }
    Stage& stage = Stage::getInstance();
    surface->setFrameSize(size);
    stage.setDesignResolutionSize(size, engine::ResolutionPolicy::ShowAll);
    engine::Screen* running = stage.getRunningScreen();
    if (!running) {
        return;
    }
    for (engine::SceneNode* child : running->getChildren()) {
        if (auto* layer = engine::as<engine::SolidColorLayer>(child)) {
            layer->setContentSize(size);
            break;
        }
    }
    if (VTGenGuiBoard* board = HostBridge::boardOf(running)) {
        board->rotateBoardToOrientation();
    }
}

void destroyApplication() {
    // Delayed calls are cancelled first so that none fires into a stage or puzzle being taken
    // down. The puzzle is unloaded after the stage has been told to end, and the host's values are
    // forgotten last.
    VTAppUtils::cancelAllPerformSelectors();
    Stage::getInstance().end();
    Stage::getInstance().setSurface(nullptr);
    VTGenPuzzle::unloadMainPuzzle();
    application().reset();
    HostBridge::reset();
}
