#include "host/web/WebStorage.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "generic/puzzle/VTAppUtils.h"

extern "C" {
// library_page.js: starts FS.syncfs towards IndexedDB; the page answers through
// tessera_web_sync_finished.
void tessera_web_sync();
// library_page.js: whether the page before this one left a sync unfinished.
int tessera_web_last_sync_unfinished();
}

namespace {

constexpr const char* kFailedSaveToast = "Your progress could not be saved. Trying again.";
constexpr const char* kLogTag = "tessera";

}  // namespace

void WebStorage::checkLastPage() {
    if (tessera_web_last_sync_unfinished()) {
        engine::log(engine::LogPriority::Warn, kLogTag,
                    "the last page left before its progress was saved");
        VTAppUtils::toastMessage(kFailedSaveToast);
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
    if (pending_) {
        sync();
    }
}

void WebStorage::failed() {
    engine::log(engine::LogPriority::Error, kLogTag, "the progress could not be saved");
    VTAppUtils::toastMessage(kFailedSaveToast);
    pending_ = false;
    retryAt_ = engine::Clock::current().now() + kRetrySeconds;
}

void WebStorage::retryIfDue(double now) {
    if (retryAt_ && now >= *retryAt_) {
        sync();
    }
}
