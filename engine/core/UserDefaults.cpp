/*
 * Holds the settings as text in a map; the typed getters and setters convert on the way out and
 * in. Every access goes through loadIfNeeded(), which reads the file when the path differs from
 * the one loaded last. store() and removeKey() mark the map dirty, and flush() then writes the
 * whole of it.
 */
#include "engine/core/UserDefaults.h"

#include <pugixml.hpp>

#include <cstdlib>

#include "engine/base/FormatString.h"
#include "engine/base/NeverDestroyed.h"
#include "engine/core/FileStore.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* kRootElement = "userDefaults";
constexpr const char* kEntryElement = "entry";
constexpr const char* kLogTag = "UserDefaults";

}  // namespace

UserDefaults& UserDefaults::shared() {
    static NeverDestroyed<UserDefaults> defaults;
    return *defaults;
}

void UserDefaults::loadIfNeeded() {
    const std::string path =
        (folder_.empty() ? FileStore::getInstance().getWritablePath() : folder_ + "/") + kFileName;
    if (path == path_) {
        return;
    }
    // Remembered before reading, so a missing or unreadable file is tried once and not at each
    // access. Changes not flushed before the folder changed are dropped here.
    path_ = path;
    values_.clear();
    dirty_ = false;
    auto text = FileStore::getInstance().getStringFromFile(path);
    if (!text) {
        return;
    }
    pugi::xml_document document;
    if (!document.load_string(text->c_str())) {
        log(LogPriority::Warn, kLogTag, "%s is not readable; starting with no settings",
            path.c_str());
        return;
    }
    // A missing root element gives no entries, a missing attribute reads as an empty string, and
    // of duplicate keys the last wins.
    for (pugi::xml_node entry : document.child(kRootElement).children(kEntryElement)) {
        values_[entry.attribute("key").as_string()] = entry.attribute("value").as_string();
    }
}

// The pointer leads into the map and holds only until the entry is erased or another file is
// loaded; the getters use it at once.
const std::string* UserDefaults::find(const std::string& key) {
    loadIfNeeded();
    auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

void UserDefaults::store(const std::string& key, std::string value) {
    loadIfNeeded();
    auto found = values_.find(key);
    // Storing an equal value leaves the map clean, so flush() has nothing to write.
    if (found != values_.end() && found->second == value) {
        return;
    }
    values_[key] = std::move(value);
    dirty_ = true;
}

bool UserDefaults::getBoolForKey(const std::string& key, bool defaultValue) {
    const std::string* value = find(key);
    // Only the exact text "true" is true; other stored text gives false, not the default.
    return value ? *value == "true" : defaultValue;
}

int UserDefaults::getIntegerForKey(const std::string& key, int defaultValue) {
    const std::string* value = find(key);
    // The default serves absent keys only: text that is no number gives 0, and "12abc" gives 12.
    return value ? static_cast<int>(std::strtol(value->c_str(), nullptr, 10)) : defaultValue;
}

float UserDefaults::getFloatForKey(const std::string& key, float defaultValue) {
    const std::string* value = find(key);
    return value ? std::strtof(value->c_str(), nullptr) : defaultValue;
}

std::string UserDefaults::getStringForKey(const std::string& key, const std::string& defaultValue) {
    const std::string* value = find(key);
    return value ? *value : defaultValue;
}

void UserDefaults::setBoolForKey(const std::string& key, bool value) {
    store(key, value ? "true" : "false");
}

void UserDefaults::setIntegerForKey(const std::string& key, int value) {
    store(key, std::to_string(value));
}

void UserDefaults::setFloatForKey(const std::string& key, float value) {
    // Nine significant digits are enough to read the same float back.
    store(key, formatString("%.9g", value));
}

void UserDefaults::setStringForKey(const std::string& key, const std::string& value) {
    store(key, value);
}

bool UserDefaults::hasKey(const std::string& key) {
    return find(key) != nullptr;
}

void UserDefaults::removeKey(const std::string& key) {
    loadIfNeeded();
    // erase stands first so that it runs even when the map is already dirty.
    dirty_ = values_.erase(key) > 0 || dirty_;
}

bool UserDefaults::flush() {
    loadIfNeeded();
    if (!dirty_) {
        return true;
    }
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(kRootElement);
    for (const auto& [key, value] : values_) {
        pugi::xml_node entry = root.append_child(kEntryElement);
        entry.append_attribute("key") = key.c_str();
        entry.append_attribute("value") = value.c_str();
    }
    // On failure the map stays dirty, so the next flush tries again.
    if (!FileStore::getInstance().writeXmlDocument(path_, document, "\t", pugi::format_default)) {
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace engine
