// The writable folder of the page: IndexedDB behind emscripten's IDBFS, mounted and read by the
// page before the program starts (library_page.js). A file written there is safe only once a
// sync to IndexedDB has finished; a sync that fails, or that was still running when the page
// went, counts as a failed save: the player is told as of any failed save (once when saving stops,
// once when it works again) and the sync is tried again.
#pragma once

#include <optional>

class WebStorage {
public:
    static constexpr const char* kFolder = "/data/";
    static constexpr double kRetrySeconds = 5;

    // The last page's sync did not finish: its moves may be lost.
    void checkLastPage();
    // Syncs what was written; one sync runs at a time, and one asked for meanwhile follows it.
    void sync();
    // The page's reply to the sync it ran.
    void finished(bool succeeded);
    // Tries a failed sync again once its time has come.
    void retryIfDue(double now);
    // Everything written has reached IndexedDB.
    bool isSynced() const { return !running_ && !pending_ && !retryAt_; }

private:
    void failed();

    bool running_ = false;
    // Since the last sync that failed, none has succeeded.
    bool failing_ = false;
    bool pending_ = false;
    std::optional<double> retryAt_;
};
