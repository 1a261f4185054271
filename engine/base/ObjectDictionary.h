// Retained references by string key or by integer key. A dictionary may hold both kinds of key;
// each kind iterates in ascending key order.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/RefObject.h"

namespace engine {

class ObjectDictionary final : public RefObject {
public:
    using IntegerKey = int64_t;

    static ObjectDictionary* create();
    ~ObjectDictionary() override;
    bool init() { return true; }

    size_t count() const { return byString_.size() + byInteger_.size(); }

    // Replaces (and releases) an object already held under the key.
    void setObject(RefObject* object, std::string_view key);
    void setObject(RefObject* object, IntegerKey key);
    RefObject* objectForKey(std::string_view key) const;
    RefObject* objectForKey(IntegerKey key) const;
    void removeObjectForKey(std::string_view key);
    void removeObjectForKey(IntegerKey key);
    void removeAllObjects();

    std::vector<std::string> getStringKeys() const;
    std::vector<IntegerKey> getIntegerKeys() const;
    const std::map<std::string, RefObject*, std::less<>>& getStringEntries() const {
        return byString_;
    }
    const std::map<IntegerKey, RefObject*>& getIntegerEntries() const { return byInteger_; }

private:
    std::map<std::string, RefObject*, std::less<>> byString_;
    std::map<IntegerKey, RefObject*> byInteger_;
};

}  // namespace engine
