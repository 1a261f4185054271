/*
 * Stands between the puzzle code and its surroundings. Delayed calls live in two places that must
 * agree, the engine's scheduler and the delayedCalls() list, joined by a key made for each call.
 * The host queries share one pattern: ask HostServices, log the missing method if there is no
 * answer, then return a default. The family name fetched this way is kept, and it supplies both
 * the log tag and a part of the data folder's path.
 */
#include "generic/puzzle/VTAppUtils.h"

#include <unistd.h>

#include <algorithm>
#include <list>
#include <string>

#include "engine/base/FormatString.h"
#include "engine/base/NeverDestroyed.h"
#include "engine/core/FileStore.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "generic/format/SpaceSeparatedList.h"
#include "generic/puzzle/HostServices.h"

using engine::ObjectArray;
using engine::StringObject;

namespace {

constexpr float kDefaultDensity = 2.0f;
// Must not fall below kPuzzleIdSuffixLength, because getDataDir subtracts that length from the
// identifier's size and the unsigned result would wrap.
constexpr size_t kMinPuzzleIdLength = 2;
// The longest name a folder can have (NAME_MAX of the file systems the system runs on).
constexpr size_t kMaxFolderNameLength = 255;
// The suffix of an identifier that the puzzle folder's parent leaves out.
constexpr size_t kPuzzleIdSuffixLength = 2;
// The missing-method message of the family name cannot carry the family name.
constexpr const char* kFamilyNameMissingTag = "VTAppUtils";

// The delayed calls waiting on the scheduler, in the order they were made: a tag takes back the
// oldest call that carries it.
struct DelayedCall {
    // 0 marks a call that cancelPerformSelector cannot take back.
    int tag;
    // The key under which the scheduler holds the same call.
    std::string key;
};

std::list<DelayedCall>& delayedCalls() {
    static engine::NeverDestroyed<std::list<DelayedCall>> calls;
    return *calls;
}

// The scheduler's target for every delayed call.
const void* delayedCallsTarget() {
    static const char target = 0;
    return &target;
}

void forgetDelayedCall(const std::string& key) {
    // Removes nothing when the key is no longer in the list.
    delayedCalls().remove_if([&key](const DelayedCall& call) { return call.key == key; });
}

engine::RefPtr<StringObject>& familyName() {
    static engine::NeverDestroyed<engine::RefPtr<StringObject>> name;
    return *name;
}

}  // namespace

void VTAppUtils::runDelayed(std::function<void()> call, float delay, int tag) {
    // The counter gives each call its own key ("delayed-call-1", "delayed-call-2"), so calls with
    // the same tag or target stay separate in the scheduler.
    static unsigned long long made = 0;
    std::string key = "delayed-call-" + std::to_string(++made);
    delayedCalls().push_back({tag, key});
    engine::Scheduler::shared().schedule(
        delayedCallsTarget(), key,
        [key, call = std::move(call)](float) {
            // The entry goes before the call runs: if the call cancels its own tag, that then
            // reaches a call still waiting and not the one being made.
            forgetDelayedCall(key);
            call();
        },
        0, 0, delay, false);
}

void VTAppUtils::cancelPerformSelector(int tag) {
    if (tag == 0) {
        return;
    }
    auto& calls = delayedCalls();
    // Calls are appended as they are made, so the first match is the oldest; later ones with the
    // same tag stay scheduled.
    auto found = std::find_if(calls.begin(), calls.end(),
                              [tag](const DelayedCall& call) { return call.tag == tag; });
    if (found == calls.end()) {
        return;
    }
    // Unscheduling comes first because found->key lives in the list entry that erase destroys.
    engine::Scheduler::shared().unschedule(delayedCallsTarget(), found->key);
    calls.erase(found);
}

void VTAppUtils::cancelAllPerformSelectors() {
    // Scheduler and list are emptied together, otherwise a tag could match an entry whose call no
    // longer exists.
    engine::Scheduler::shared().unscheduleAllForTarget(delayedCallsTarget());
    delayedCalls().clear();
}

ObjectArray* VTAppUtils::stringComponentsSeparatedByString(std::string_view text, char separator) {
    return SpaceSeparatedList::split(text, separator);
}

ObjectArray* VTAppUtils::stringComponentsSeparatedByString(const StringObject* text,
                                                           char separator) {
    // A null text is split like an empty one.
    return SpaceSeparatedList::split(
        text ? std::string_view(text->getString()) : std::string_view(), separator);
}

StringObject* VTAppUtils::arrayComponentsJoinedByString(const ObjectArray* array,
                                                        std::string_view separator) {
    return SpaceSeparatedList::join(array, separator);
}

StringObject* VTAppUtils::getFamilyName() {
    if (familyName()) {
        return familyName().get();
    }
    auto name = HostServices::get().getFamilyName();
    if (!name) {
        // getLogTag() cannot be used here: it calls getFamilyName(), which would arrive at this
        // line again without end. No failure is remembered, so the next call asks the host afresh.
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
    // The pointer belongs to the string held by familyName(), which is set once and not replaced,
    // so callers may use it without copying.
    return name ? name->getCString() : "";
}

std::optional<std::string> VTAppUtils::puzzleIdFault(std::string_view puzzleId) {
    if (puzzleId.size() < kMinPuzzleIdLength) {
        return "is shorter than " + std::to_string(kMinPuzzleIdLength) + " characters";
    }
    // The explicit length 3 brings the NUL into the set, as a plain literal would end before it.
    // The search for ".." refuses it anywhere, even in "a..b", which has no separator.
    if (puzzleId.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos ||
        puzzleId.find("..") != std::string_view::npos) {
        return "could name another folder";
    }
    // The size is counted in bytes, so non-ASCII characters use up the limit faster.
    if (puzzleId.size() > kMaxFolderNameLength) {
        return "is too long for a folder name (" + std::to_string(puzzleId.size()) +
               " bytes, at most " + std::to_string(kMaxFolderNameLength) + ")";
    }
    return std::nullopt;
}

bool VTAppUtils::isSafePuzzleId(std::string_view puzzleId) {
    return !puzzleIdFault(puzzleId);
}

StringObject* VTAppUtils::getDataDir(std::string_view puzzleId) {
    if (const auto fault = puzzleIdFault(puzzleId)) {
        engine::log(engine::LogPriority::Error, getLogTag(),
                    "VTAppUtils::getDataDir: puzzle identifier \"%s\" refused: it %s",
                    std::string(puzzleId.substr(0, puzzleId.find('\0'))).c_str(), fault->c_str());
        return nullptr;
    }
    const std::string identifier(puzzleId);
    // "ab12345" has the parent "ab123" and ends in puzzles/ab123/ab12345, so identifiers that
    // differ only in their last two characters share a parent folder. The fault check above
    // guarantees that there are two characters to take off.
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
    // A host that does not answer is treated as a phone.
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
        // Callers get a zero size, not null, when the host does not answer.
        return engine::Size::zero();
    }
    // A device reported as 1200 x 800 comes back as 800 x 1200, whichever way it is held.
    return {static_cast<float>(std::min(size->x, size->y)),
            static_cast<float>(std::max(size->x, size->y))};
}

void VTAppUtils::toastMessage(std::string_view text) {
    // An empty text is dropped without asking the host, so it cannot log a missing method either.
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
        return nullptr;
    }
    return StringObject::create(*text);
}

// The comment plays no part in the lookup; this overload only accepts it.
StringObject* VTAppUtils::getLocalizedString(std::string_view key, std::string_view) {
    return getLocalizedString(key);
}

std::optional<std::string> VTAppUtils::getTranslation(std::string_view key) {
    StringObject* localized = getLocalizedString(key);
    // Null means that the host lacks the method, which getLocalizedString has already logged.
    if (!localized || localized->getString().empty() || localized->getString() == key) {
        return std::nullopt;
    }
    return localized->getString();
}

long VTAppUtils::getFreeSystemMemory() {
    // Pages currently available times the page size, which gives bytes.
    return sysconf(_SC_AVPHYS_PAGES) * sysconf(_SC_PAGESIZE);
}

long VTAppUtils::getTotalSystemMemory() {
    return sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE);
}
