// What the `tessera` command sets up to act as the host: the writable directory, the desktop host
// with its options and event listener, a clock, and the product factory. Undone when it goes.
//
// The writable directory holds the settings and the family's folder ("tessera"), which holds the
// puzzles' folders. Without one named (--data), the family's folder is $XDG_DATA_HOME/tessera
// (or ~/.local/share/tessera) and holds the settings as well; a folder made by the earlier default,
// which was the writable directory itself ($XDG_DATA_HOME/tessera/tessera/...), is still used.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "host/desktop/DesktopHostServices.h"

class HostEnvironment {
public:
    // An empty dataDir: the default folders.
    HostEnvironment(const std::string& dataDir, DesktopHostOptions options,
                    DesktopHostServices::EventListener listener);
    ~HostEnvironment();
    HostEnvironment(const HostEnvironment&) = delete;
    HostEnvironment& operator=(const HostEnvironment&) = delete;

    // Runs time on a virtual clock from now on (headless runs), starting at the time of day.
    engine::VirtualClock& useVirtualClock();
    // Null while time runs on the real clock.
    engine::VirtualClock* getVirtualClock() const { return clock_.get(); }
    DesktopHostServices& host() { return *host_; }

private:
    struct DataFolders {
        std::string writable;
        // "": the writable directory.
        std::string settings;
    };
    static DataFolders defaultDataFolders();

    DesktopHostServices* host_;
    std::unique_ptr<engine::VirtualClock> clock_;
};
