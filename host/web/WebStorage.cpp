#include "host/web/WebStorage.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "generic/model/Notifications.h"
#include "generic/puzzle/ProgressToasts.h"

extern "C" {
// library_page.js: starts FS.syncfs towards IndexedDB; the page answers through
// tessera_web_sync_finished.
void tessera_web_sync();
// library_page.js: whether the page before this one left a sync unfinished.
int tessera_web_last_sync_unfinished();
}

namespace {

constexpr const char* kLogTag = "tessera";

// The player hears of a failed sync as of any failed save: the same toasts, in the host's
// language.
void announce(const char* notification) {
    // The page may speak before any puzzle has loaded, which otherwise installs the toasts.
    ProgressToasts::install();
    engine::NotificationCenter::shared().postNotification(notification);
}

}  // namespace

void WebStorage::checkLastPage() {
    if (tessera_web_last_sync_unfinished()) {
        engine::log(engine::LogPriority::Warn, kLogTag,
                    "the last page left before its progress was saved");
        announce(NOTIFY_PROGRESS_NOT_SAVED);
    }
}

void WebStorage::sync() {
    if (running_) {
        pending_ = true;
        return;
    }
    running_ = true;
    pending_ = false;
    retryAt_.reset();
    tessera_web_sync();
}

void WebStorage::finished(bool succeeded) {
    running_ = false;
    if (!succeeded) {
        failed();
        return;
    }
    if (failing_) {
        failing_ = false;
        announce(NOTIFY_PROGRESS_SAVED_AGAIN);
    }
    if (pending_) {
        sync();
    }
}

void WebStorage::failed() {
    if (!failing_) {
        engine::log(engine::LogPriority::Error, kLogTag, "the progress could not be saved");
        failing_ = true;
        announce(NOTIFY_PROGRESS_NOT_SAVED);
    }
    pending_ = false;
    retryAt_ = engine::Clock::current().now() + kRetrySeconds;
}

void WebStorage::retryIfDue(double now) {
    if (retryAt_ && now >= *retryAt_) {
        sync();
    }
}
