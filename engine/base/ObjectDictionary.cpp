/*
 * Keeps two maps, one for each kind of key, and runs both through the same templates, so the
 * retain and release rules are alike. The string "1" and the integer 1 are separate entries. Each
 * non-null value holds one retain for its entry.
 */
#include "engine/base/ObjectDictionary.h"

#include <utility>

namespace engine {

namespace {

template <class Map, class Key>
void store(Map& map, const Key& key, RefObject* object) {
    // The retain comes before the old value's release, so storing the same object under its key
    // again cannot destroy it. A null object is stored as an entry and does not remove the key.
    if (object) {
        object->retain();
    }
    auto found = map.find(key);
    if (found == map.end()) {
        // An owned key is built only for a new entry; the search itself works on the key as
        // passed, without making a string from a view.
        map.emplace(typename Map::key_type(key), object);
        return;
    }
    RefObject* old = std::exchange(found->second, object);
    if (old) {
        old->release();
    }
}

template <class Map, class Key>
RefObject* lookUp(const Map& map, const Key& key) {
    auto found = map.find(key);
    // Null means either an absent key or a stored null.
    return found == map.end() ? nullptr : found->second;
}

template <class Map, class Key>
void erase(Map& map, const Key& key) {
    auto found = map.find(key);
    if (found == map.end()) {
        return;
    }
    RefObject* old = found->second;
    // The entry leaves the map before the release, so a destructor that looks here no longer finds
    // it.
    map.erase(found);
    if (old) {
        old->release();
    }
}

template <class Map>
void releaseAll(Map& map) {
    // Emptied by the swap before any release, so code run by a destructor sees an empty map.
    Map old;
    old.swap(map);
    for (auto& entry : old) {
        if (entry.second) {
            entry.second->release();
        }
    }
}

}  // namespace

ObjectDictionary* ObjectDictionary::create() {
    return createObject<ObjectDictionary>();
}

ObjectDictionary::~ObjectDictionary() {
    removeAllObjects();
}

void ObjectDictionary::setObject(RefObject* object, std::string_view key) {
    store(byString_, key, object);
}

void ObjectDictionary::setObject(RefObject* object, IntegerKey key) {
    store(byInteger_, key, object);
}

RefObject* ObjectDictionary::objectForKey(std::string_view key) const {
    return lookUp(byString_, key);
}

RefObject* ObjectDictionary::objectForKey(IntegerKey key) const {
    return lookUp(byInteger_, key);
}

void ObjectDictionary::removeObjectForKey(std::string_view key) {
    erase(byString_, key);
}

void ObjectDictionary::removeObjectForKey(IntegerKey key) {
    erase(byInteger_, key);
}

void ObjectDictionary::removeAllObjects() {
    releaseAll(byString_);
    releaseAll(byInteger_);
}

std::vector<std::string> ObjectDictionary::getStringKeys() const {
    // The keys are copies, so the dictionary may be changed while a caller walks them.
    std::vector<std::string> keys;
    keys.reserve(byString_.size());
    for (const auto& entry : byString_) {
        keys.push_back(entry.first);
    }
    return keys;
}

std::vector<ObjectDictionary::IntegerKey> ObjectDictionary::getIntegerKeys() const {
    std::vector<IntegerKey> keys;
    keys.reserve(byInteger_.size());
    for (const auto& entry : byInteger_) {
        keys.push_back(entry.first);
    }
    return keys;
}

}  // namespace engine
