// The files that keep the player's progress on a puzzle: the save, the history and the view
// state. Every write of them goes through here, so that a failure is never taken for success:
// the file stays failing and its bytes wait to be written again at the next save point, the
// failure is logged and announced once while it lasts, and the first failure of a run and the
// end of the run are announced for the host. A file that must not be written over is held.
#pragma once

#include <string>

#include <pugixml.hpp>

class ProgressFiles {
public:
    ProgressFiles() = delete;

    static constexpr const char* kUnreadableSuffix = ".unreadable";

    // Writes the document with one tab per level and an XML declaration; false when it could not.
    static bool write(const std::string& path, const pugi::xml_document& document);
    // A save point has come: what failed is written again, as it was when it failed.
    static void retryPendingWrites();
    // A puzzle of the folder is about to be read: what waits for the folder is written first and
    // what still fails is dropped (the files on disk are read instead); holds end; the
    // temporaries that killed writers left in the folder are removed.
    static void prepareFolder(const std::string& folder);
    // Keeps a file that exists but cannot be read: renamed to "<path>.unreadable", replacing an
    // older one. When that fails the file is held, and false returned.
    static bool setAside(const std::string& path);
    // Nothing is written in the file's place until its folder is prepared again; each attempt
    // fails for the reason.
    static void hold(const std::string& path, const std::string& reason);

    // Some file's last write failed.
    static bool hasFailures();
    // Why the file's last write failed; "" when it did not.
    static std::string getFailureReason(const std::string& path);
    // Forgets every file: a new run.
    static void reset();
};
