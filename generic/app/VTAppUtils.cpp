/*
 * Wraps host queries, engine actions and system calls behind static helpers. Delayed calls run as
 * actions on one node outside the scenes, where they can be stopped by tag or all together. Host
 * queries share a pattern: ask HostServices, log a missing method, then return a default or null.
 * The family name is cached after the first successful query and serves both as the log tag and as
 * part of the data path.
 */
#include "generic/app/VTAppUtils.h"

#include <unistd.h>

#include <algorithm>
#include <string>

#include "engine/base/FormatString.h"
#include "engine/base/IntegerObject.h"
#include "engine/core/ActionManager.h"
#include "engine/core/FileStore.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneNode.h"
#include "generic/app/HostServices.h"

using engine::IntegerObject;
using engine::ObjectArray;
using engine::StringObject;

namespace {

constexpr float kDefaultDensity = 2.0f;
constexpr size_t kMinPuzzleIdLength = 2;
// The suffix of an identifier that the puzzle folder's parent leaves out.
constexpr size_t kPuzzleIdSuffixLength = 2;
// The missing-method message of the family name cannot carry the family name.
constexpr const char* kFamilyNameMissingTag = "VTAppUtils";

// Carries the delayed calls; it belongs to no scene, so its actions are resumed by hand.
engine::SceneNode* actionsNode() {
    static engine::SceneNode* node = [] {
        engine::SceneNode* created = engine::newObject<engine::SceneNode>();
        created->markPersistent();
        return created;
    }();
    return node;
}

engine::RefPtr<StringObject>& familyName() {
    static engine::RefPtr<StringObject> name;
    return name;
}

}  // namespace

void VTAppUtils::runDelayed(std::function<void()> call, float delay, int tag) {
    engine::Sequence* sequence = engine::Sequence::create(
        {engine::DelayTime::create(delay), engine::CallbackStep::create(std::move(call))});
    // Tag 0 means untagged. cancelPerformSelector ignores 0, so such a call can be stopped only by
    // cancelAllPerformSelectors.
    if (tag != 0) {
        sequence->setTag(tag);
    }
    actionsNode()->runAction(sequence);
    engine::ActionManager::shared().resumeTarget(actionsNode());
}

void VTAppUtils::cancelPerformSelector(int tag) {
    if (tag != 0) {
        actionsNode()->stopActionByTag(tag);
    }
}

void VTAppUtils::cancelAllPerformSelectors() {
    actionsNode()->stopAllActions();
}

ObjectArray* VTAppUtils::stringComponentsSeparatedByString(std::string_view text, char separator) {
    ObjectArray* components = ObjectArray::create();
    size_t start = 0;
    // With a space as separator, "a  b" yields "a", then an empty piece at index 2 that is
    // dropped, then "b". The last piece has no separator after it, so its end is set to the text's
    // size; start then becomes size + 1 and the loop ends. An empty text takes one turn and adds
    // nothing.
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        if (end > start) {
            components->addObject(StringObject::create(text.substr(start, end - start)));
        }
        start = end + 1;
    }
    return components;
}

ObjectArray* VTAppUtils::stringComponentsSeparatedByString(const StringObject* text,
                                                           char separator) {
    // A null text is treated as an empty one and gives an empty array.
    return stringComponentsSeparatedByString(
        text ? std::string_view(text->getString()) : std::string_view(), separator);
}

StringObject* VTAppUtils::arrayComponentsJoinedByString(const ObjectArray* array,
                                                        std::string_view separator) {
    if (!array) {
        return StringObject::create("");
    }
    std::string joined;
    bool first = true;
    for (engine::RefObject* element : *array) {
        // The separator is added before looking at the element's type, so an element that is
        // neither string nor integer leaves an empty place: "a", another object and 3 joined by
        // "," give "a,,3".
        if (!first) {
            joined += separator;
        }
        first = false;
        if (auto* text = engine::as<const StringObject>(element)) {
            joined += text->getString();
        } else if (auto* number = engine::as<const IntegerObject>(element)) {
            joined += std::to_string(number->getValue());
        }
    }
    return StringObject::create(joined);
}

StringObject* VTAppUtils::getFamilyName() {
    if (familyName()) {
        return familyName().get();
    }
    auto name = HostServices::get().getFamilyName();
    if (!name) {
        // getLogTag cannot be used here: it calls this method, and with no name cached the two
        // would call each other without end. Nothing is cached on this path, so the next call asks
        // the host again.
        HostServices::logMissingMethod(host_interface::kGetFamilyName, kFamilyNameMissingTag);
        return nullptr;
    }
    auto* created = engine::newObject<StringObject>(*name);
    created->markPersistent();
    familyName() = engine::RefPtr<StringObject>::adopt(created);
    return created;
}

const char* VTAppUtils::getLogTag() {
    StringObject* name = getFamilyName();
    // Gives "" rather than null while the family name is unknown, so log calls can take the result
    // unchecked.
    return name ? name->getCString() : "";
}

// Accepts an identifier that can stand as a single folder name: two characters or more, no slash,
// backslash or zero byte, and no "..". The explicit length 3 keeps the zero byte in the searched
// set, since a view made from the bare literal would stop before it.
bool VTAppUtils::isSafePuzzleId(std::string_view puzzleId) {
    return puzzleId.size() >= kMinPuzzleIdLength &&
           puzzleId.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos &&
           puzzleId.find("..") == std::string_view::npos;
}

StringObject* VTAppUtils::getDataDir(std::string_view puzzleId) {
    if (!isSafePuzzleId(puzzleId)) {
        // The logged text is cut at the first zero byte; without one, find returns npos and substr
        // keeps the whole identifier.
        engine::log(engine::LogPriority::Error, getLogTag(),
                    "VTAppUtils::getDataDir: puzzle identifier \"%s\" refused",
                    std::string(puzzleId.substr(0, puzzleId.find('\0'))).c_str());
        return nullptr;
    }
    const std::string identifier(puzzleId);
    // The check above guarantees at least two characters, so the subtraction cannot wrap. For
    // "abc123" the parent is "abc1" and the path ends in "puzzles/abc1/abc123".
    const std::string parent = identifier.substr(0, identifier.size() - kPuzzleIdSuffixLength);
    StringObject* family = getFamilyName();
    return StringObject::createWithFormat(
        "%s%s/puzzles/%s/%s", engine::FileStore::getInstance().getWritablePath().c_str(),
        family ? family->getCString() : "", parent.c_str(), identifier.c_str());
}

bool VTAppUtils::isDeviceTablet() {
    auto tablet = HostServices::get().isDeviceTablet();
    if (!tablet) {
        HostServices::logMissingMethod(host_interface::kIsDeviceTablet, getLogTag());
    }
    return tablet.value_or(false);
}

float VTAppUtils::getDeviceDensity() {
    auto density = HostServices::get().getDeviceDensity();
    if (!density) {
        HostServices::logMissingMethod(host_interface::kGetDeviceDensity, getLogTag());
    }
    return density.value_or(kDefaultDensity);
}

engine::Size VTAppUtils::getDeviceSize() {
    auto size = HostServices::get().getDeviceSize();
    if (!size) {
        HostServices::logMissingMethod(host_interface::kGetDeviceSize, getLogTag());
        return engine::Size::zero();
    }
    // The shorter side becomes the width whichever way the device is held: 1920 by 1080 is
    // returned as 1080 by 1920.
    return {static_cast<float>(std::min(size->x, size->y)),
            static_cast<float>(std::max(size->x, size->y))};
}

void VTAppUtils::toastMessage(std::string_view text) {
    // An empty text returns before the host is asked, so nothing is logged either.
    if (text.empty()) {
        return;
    }
    if (!HostServices::get().toastMessage(text)) {
        HostServices::logMissingMethod(host_interface::kToastMessage, getLogTag());
    }
}

StringObject* VTAppUtils::getLocalizedString(std::string_view key) {
    auto text = HostServices::get().getLocalizedString(key);
    if (!text) {
        HostServices::logMissingMethod(host_interface::kGetLocalizedString, getLogTag());
        // Callers must be ready for null here, unlike with localizedString, which falls back to
        // the key.
        return nullptr;
    }
    return StringObject::create(*text);
}

// The second text is ignored; the result is that of the one-argument form.
StringObject* VTAppUtils::getLocalizedString(std::string_view key, std::string_view) {
    return getLocalizedString(key);
}

long VTAppUtils::getFreeSystemMemory() {
    // Page count times page size gives bytes: 1000 pages of 4096 bytes make 4096000.
    return sysconf(_SC_AVPHYS_PAGES) * sysconf(_SC_PAGESIZE);
}

long VTAppUtils::getTotalSystemMemory() {
    return sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE);
}
