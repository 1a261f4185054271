/*
 * Exercises the VTAppUtils helpers: splitting and joining text, building a puzzle's data folder,
 * asking the host about the device, and calling a method later. Questions to the host go to a
 * recording host installed for the length of one test, which can also pretend that a method does
 * not exist. Delayed calls move only when the test advances the shared scheduler, so no real time
 * passes.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/IntegerObject.h"
#include "engine/core/FileStore.h"
#include "engine/core/Scheduler.h"
#include "generic/puzzle/VTAppUtils.h"
#include "tests/support/LogCapture.h"
#include "tests/support/puzzle/RecordingHostServices.h"

using engine::IntegerObject;
using engine::ObjectArray;
using engine::StringObject;
using testing_support::InstalledRecordingHost;
using testing_support::LogCapture;

namespace {

// The array is dereferenced at once, so callers must pass a real one; its elements must be
// strings.
std::vector<std::string> texts(const ObjectArray* array) {
    std::vector<std::string> result;
    for (engine::RefObject* object : *array) {
        result.push_back(engine::as<StringObject>(object)->getString());
    }
    return result;
}

// Something to call later; retained by the pending call.
class Target : public engine::RefObject {
public:
    void call() { ++calls; }
    void callWith(engine::RefObject* object) {
        received = engine::as<IntegerObject>(object)->getValue();
    }
    int calls = 0;
    int received = 0;
};

void runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        engine::Scheduler::shared().update(0.1f);
    }
}

}  // namespace

TEST(VTAppUtils, SplittingDropsEmptyPiecesAndJoiningWritesNumbers) {
    EXPECT_EQ(texts(VTAppUtils::stringComponentsSeparatedByString("  12 7  3 ", ' ')),
              (std::vector<std::string>{"12", "7", "3"}));
    EXPECT_TRUE(VTAppUtils::stringComponentsSeparatedByString("", ' ')->empty());
    EXPECT_TRUE(VTAppUtils::stringComponentsSeparatedByString(nullptr, ' ')->empty());
    ObjectArray* parts = ObjectArray::create();
    parts->addObject(IntegerObject::create(3));
    parts->addObject(IntegerObject::create(0));
    parts->addObject(StringObject::create("4"));
    EXPECT_EQ(VTAppUtils::arrayComponentsJoinedByString(parts, " ")->getString(), "3 0 4");
    EXPECT_EQ(VTAppUtils::arrayComponentsJoinedByString(nullptr, " ")->getString(), "");
}

TEST(VTAppUtils, DataFolderOfAPuzzle) {
    InstalledRecordingHost host;
    const std::string writable = engine::FileStore::getInstance().getWritablePath();
    EXPECT_EQ(VTAppUtils::getDataDir("RGN00001")->getString(),
              writable + "tessera/puzzles/RGN000/RGN00001");
    // The middle folder is the identifier without its last two characters: RGN00001 gives RGN000,
    // while AB leaves nothing and so gives the double slash.
    EXPECT_EQ(VTAppUtils::getDataDir("AB")->getString(), writable + "tessera/puzzles//AB");
}

TEST(VTAppUtils, IdentifiersThatReachOutsideTheFolderAreRefused) {
    InstalledRecordingHost host;
    LogCapture log;
    // The explicit length 5 keeps the NUL inside the string. Built from the literal alone it would
    // end at "ab", a two-character identifier of the kind accepted above.
    for (const std::string& id :
         {std::string(""), std::string("A"), std::string("../RGN1"), std::string("RGN/../x"),
          std::string("a\\b"), std::string("ab\0cd", 5), std::string("..")}) {
        EXPECT_EQ(VTAppUtils::getDataDir(id), nullptr) << id;
    }
    EXPECT_TRUE(log.contains("puzzle identifier"));
    EXPECT_EQ(log.lines().front().priority, engine::LogPriority::Error);
}

TEST(VTAppUtils, DeviceFactsAndTheirFallbacks) {
    InstalledRecordingHost installed;
    installed.host().deviceSize = {1920, 1080};
    installed.host().density = 3;
    installed.host().tablet = true;
    // The host reports 1920 by 1080 and the helper returns the shorter side first.
    EXPECT_EQ(VTAppUtils::getDeviceSize(), engine::Size(1080, 1920));
    EXPECT_FLOAT_EQ(VTAppUtils::getDeviceDensity(), 3);
    EXPECT_TRUE(VTAppUtils::isDeviceTablet());

    // With these five methods gone, the five calls below must return their fallbacks and log one
    // error apiece, which the count of five lines at the end confirms.
    for (const char* method : {"getDeviceSize", "getDeviceDensity", "isDeviceTablet",
                               "getLocalizedString", "toastMessage"}) {
        installed.host().setMissing(method);
    }
    LogCapture log;
    EXPECT_EQ(VTAppUtils::getDeviceSize(), engine::Size(0, 0));
    EXPECT_FLOAT_EQ(VTAppUtils::getDeviceDensity(), 2);
    EXPECT_FALSE(VTAppUtils::isDeviceTablet());
    EXPECT_EQ(VTAppUtils::getLocalizedString("key"), nullptr);
    VTAppUtils::toastMessage("hello");
    EXPECT_TRUE(log.has(engine::LogPriority::Error,
                        "com/vantorgames/generic/GenAppUtils/getDeviceDensity() not found"));
    EXPECT_EQ(log.lines().size(), 5u);
}

TEST(VTAppUtils, ToastsAndLocalisedStrings) {
    InstalledRecordingHost installed;
    installed.host().localizedStrings["hello"] = "Bonjour";
    VTAppUtils::toastMessage("");
    VTAppUtils::toastMessage("shown");
    // The empty toast never reached the host, so one call is recorded. The localised string is
    // requested after this check and therefore is not in the list.
    EXPECT_EQ(installed.host().getCallNames(), (std::vector<std::string>{"toastMessage"}));
    EXPECT_EQ(VTAppUtils::getLocalizedString("hello", "a comment")->getString(), "Bonjour");
}

TEST(VTAppUtils, DelayedCallsRunAfterTheirDelayAndTaggedOnesCanBeCancelled) {
    auto* target = engine::newObject<Target>();
    {
        // The inner pool ends before the reference count is read, so objects waiting for release
        // cannot blur the result.
        engine::AutoreleasePool pool;
        VTAppUtils::performSelector(target, &Target::call, 0.25f, 0);
        VTAppUtils::performSelector(target, &Target::call, 0.25f, 5);
        VTAppUtils::performSelector(target, &Target::callWith, 0.1f, IntegerObject::create(9), 6);
        VTAppUtils::cancelPerformSelector(0);  // tag 0 names no call
        VTAppUtils::cancelPerformSelector(5);
        // At 0.2 s the 0.1 s call has run and the 0.25 s calls have not.
        runFrames(2);
        EXPECT_EQ(target->calls, 0);
        EXPECT_EQ(target->received, 9);
        runFrames(2);
        // At 0.4 s the untagged call has run. A count of 2 would mean that cancelling tag 5
        // failed, and 0 that cancelling tag 0 removed the untagged call.
        EXPECT_EQ(target->calls, 1);
    }
    EXPECT_EQ(target->getReferenceCount(), 1u);  // the finished and cancelled calls let go of it
    target->release();
}
