// Persistent key-value settings, kept in "UserDefaults.xml" in the writable directory, or in the
// folder a host names for them. Values change in memory; flush() writes the file (atomically). The
// file is read on first use and again whenever its folder has changed.
#pragma once

#include <map>
#include <string>

#include "engine/base/NeverDestroyed.h"

namespace engine {

class UserDefaults {
public:
    static constexpr const char* kFileName = "UserDefaults.xml";

    static UserDefaults& shared();

    bool getBoolForKey(const std::string& key, bool defaultValue);
    int getIntegerForKey(const std::string& key, int defaultValue);
    float getFloatForKey(const std::string& key, float defaultValue);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue);

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setStringForKey(const std::string& key, const std::string& value);

    bool hasKey(const std::string& key);
    void removeKey(const std::string& key);
    // Writes the file when something changed; false when the write failed.
    bool flush();
    // The folder of the file; "" (the default): the writable directory.
    void setFolder(const std::string& folder) { folder_ = folder; }

private:
    friend class NeverDestroyed<UserDefaults>;
    UserDefaults() = default;
    void loadIfNeeded();
    const std::string* find(const std::string& key);
    void store(const std::string& key, std::string value);

    std::string folder_;
    std::string path_;
    std::map<std::string, std::string> values_;
    bool dirty_ = false;
};

}  // namespace engine
