/*
 * Prints a JSON line for a write failure for as long as the object lives. The constructor
 * subscribes, the destructor unsubscribes, and the exit status comes from the same ProgressFiles
 * record that supplies the reasons.
 */
#include "apps/tessera/SaveFailureReport.h"

#include <nlohmann/json.hpp>

#include "apps/tessera/HostEventJson.h"
#include "engine/base/StringObject.h"
#include "engine/core/NotificationCenter.h"
#include "generic/model/Notifications.h"
#include "generic/model/ProgressFiles.h"

SaveFailureReport::SaveFailureReport() {
    // Cleared before subscribing, so that exitStatus() does not count failures from before this
    // object.
    ProgressFiles::reset();
    engine::NotificationCenter::shared().addObserver(
        this, NOTIFY_PROGRESS_WRITE_FAILED, [](engine::RefObject* object) {
            auto* path = engine::as<engine::StringObject>(object);
            if (!path) {
                return;
            }
            printJsonLine({{"event", "saveFailed"},
                           {"file", path->getString()},
                           {"reason", ProgressFiles::getFailureReason(path->getString())}});
        });
}

SaveFailureReport::~SaveFailureReport() {
    engine::NotificationCenter::shared().removeAllObservers(this);
}

int SaveFailureReport::exitStatus() const {
    return ProgressFiles::hasFailures() ? kProgressNotSaved : 0;
}
