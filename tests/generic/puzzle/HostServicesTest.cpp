/*
 * Tests the interface to the host and the recording host that other tests use in its place. One
 * table holds a sample call for each host method, and most tests run through it with a different
 * host installed: none, one with a single method, or the recorder. HostServices keeps one current
 * host for the process, so a test that replaces it has to put the previous one back. The last
 * tests cover the recorder itself: its answers, its argument lists, its call hook.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color4F.h"
#include "generic/puzzle/HostInterface.h"
#include "generic/puzzle/HostServices.h"
#include "tests/support/LogCapture.h"
#include "tests/support/puzzle/RecordingHostServices.h"

using engine::Color4F;
using testing_support::HostCall;
using testing_support::InstalledRecordingHost;
namespace methods = host_interface;

namespace {

// The alpha of 0.5 differs from the other components, so its place in the recorded arguments is
// easy to see.
constexpr Color4F kRed{1, 0, 0, 0.5f};
constexpr Color4F kBlue{0, 0, 1, 1};

// One call of every host method through the interface; the function says whether the host had it.
struct MethodCall {
    // Brings the name and the JNI signature, against which the recorded call is checked.
    HostMethod method;
    std::function<bool(HostServices&)> call;
};

const std::vector<MethodCall>& everyMethod() {
    // The rows must stay in the order of kAllMethods, since a test compares the two by index. The
    // list is static, so each row keeps its address, which another test uses to tell rows apart. A
    // new host method needs a row here as well as its constant.
    static const std::vector<MethodCall> calls = {
        {methods::kOnNativePuzzleChanged,
         [](HostServices& h) { return h.onNativePuzzleChanged(5); }},
        {methods::kOnNativeAlertCursorTip,
         [](HostServices& h) { return h.onNativeAlertCursorTip(); }},
        {methods::kOnNativeExitPuzzle, [](HostServices& h) { return h.onNativeExitPuzzle(); }},
        {methods::kOnNativePlayPrevPuzzle,
         [](HostServices& h) { return h.onNativePlayPrevPuzzle(); }},
        {methods::kOnNativePlayNextPuzzle,
         [](HostServices& h) { return h.onNativePlayNextPuzzle(); }},
        {methods::kGetNativeDeviceOrientation,
         [](HostServices& h) { return h.getNativeDeviceOrientation().has_value(); }},
        {methods::kGetNativeLocalizedString,
         [](HostServices& h) { return h.getNativeLocalizedString("key").has_value(); }},
        {methods::kGetFamilyName, [](HostServices& h) { return h.getFamilyName().has_value(); }},
        {methods::kIsDeviceTablet, [](HostServices& h) { return h.isDeviceTablet().has_value(); }},
        {methods::kToastMessage, [](HostServices& h) { return h.toastMessage("hello"); }},
        {methods::kGetLocalizedString,
         [](HostServices& h) { return h.getLocalizedString("key").has_value(); }},
        {methods::kGetDeviceDensity,
         [](HostServices& h) { return h.getDeviceDensity().has_value(); }},
        {methods::kGetDeviceSize, [](HostServices& h) { return h.getDeviceSize().has_value(); }},
        {methods::kGetCurrentLanguage,
         [](HostServices& h) { return h.getCurrentLanguage().has_value(); }},
        {methods::kGetAssetBytes,
         [](HostServices& h) {
             // The bytes come back through the second argument, and the returned bool alone says
             // whether the host had the method.
             std::optional<std::string> bytes;
             return h.getAssetBytes("sym32.png", bytes);
         }},
        {methods::kCreateBitmapForText,
         [](HostServices& h) {
             return h.createBitmapForText("text", "font", 1, -1, 2, 3, kRed, kBlue);
         }},
        {methods::kCreateBitmapCharCenteredInRectFillStroke,
         [](HostServices& h) {
             return h.createBitmapCharCenteredInRectFillStroke("A", "font", 1, 2, kRed, kBlue, 3);
         }},
        {methods::kCreateRoundedRectBitmapFillStroke,
         [](HostServices& h) {
             return h.createRoundedRectBitmapFillStroke(4, 5, 60, 30, kRed, kBlue, 1.5f);
         }},
        {methods::kCreateRoundedRectBitmapFillStrokeAlt,
         [](HostServices& h) {
             return h.createRoundedRectBitmapFillStrokeAlt(4, 5, 60, 30, kRed, kBlue, 1.5f);
         }},
        {methods::kCreateCircleBitmapFillStroke,
         [](HostServices& h) {
             return h.createCircleBitmapFillStroke(10, 24, 24, kRed, kBlue, 2);
         }},
        {methods::kCreateCircleBitmapGradient,
         [](HostServices& h) { return h.createCircleBitmapGradient(10, 24, 24, kRed, kBlue, 2); }},
        {methods::kCreateXBitmapStroke,
         [](HostServices& h) { return h.createXBitmapStroke(0.25f, 16, 16, kRed, 2); }},
        {methods::kCreateStarBitmapFillStroke,
         [](HostServices& h) { return h.createStarBitmapFillStroke(16, 16, kBlue); }},
        {methods::kCreateLineBitmapStroke,
         [](HostServices& h) { return h.createLineBitmapStroke(8, 8, 0, 1, 7, 6, 1, kRed); }},
        {methods::kCreateLineBitmapStrokeAlt,
         [](HostServices& h) { return h.createLineBitmapStrokeAlt(8, 8, 0, 1, 7, 6, 1, kRed); }},
        {methods::kCreateDrawableBitmap,
         [](HostServices& h) { return h.createDrawableBitmap("icon_puzzlesolved", true); }},
    };
    return calls;
}

// The number of parameters a JNI method signature declares.
size_t jniParameterCount(const char* signature) {
    // For "(Ljava/lang/String;I[F)V" the result is 3: the scan starts after the opening bracket,
    // jumps over the class name, counts I, and takes [F as one. It expects a well-formed
    // signature, because only the closing bracket ends the loop.
    size_t count = 0;
    for (const char* p = signature + 1; *p != ')'; ++p) {
        // Array marks belong to the type that follows, so "[[I" is still one parameter.
        while (*p == '[') {
            ++p;
        }
        if (*p == 'L') {
            // Moves to the end of the class name, so that its letters are not counted as further
            // parameters.
            p = std::strchr(p, ';');
        }
        ++count;
    }
    return count;
}

}  // namespace

TEST(HostInterface, EveryMethodIsCalledThroughTheInterface) {
    // Stops the test when the sizes differ, because the loop below uses one index for both lists.
    ASSERT_EQ(everyMethod().size(), std::size(methods::kAllMethods));
    for (size_t i = 0; i < everyMethod().size(); ++i) {
        EXPECT_STREQ(everyMethod()[i].method.name, methods::kAllMethods[i].name);
    }
}

TEST(HostServices, WithNoHostInstalledEveryMethodIsMissing) {
    // After installing null, get() still returns a usable object, one on which all the methods are
    // missing. The old host is kept so that it can be put back at the end.
    auto previous = HostServices::install(nullptr);
    for (const MethodCall& entry : everyMethod()) {
        EXPECT_FALSE(entry.call(HostServices::get())) << entry.method.name;
    }
    HostServices::install(std::move(previous));
}

TEST(HostServices, AHostImplementsOnlyTheMethodsItHas) {
    // Overrides a single method. The others inherit the base class behaviour, which is to report
    // the method as missing, so a host needs to implement only what it supports.
    class ExitOnlyHost : public HostServices {
    public:
        bool onNativeExitPuzzle() override { return true; }
    };
    auto previous = HostServices::install(std::make_unique<ExitOnlyHost>());
    for (const MethodCall& entry : everyMethod()) {
        // This compares pointers, not text. It works because the table row is a copy of the same
        // constant and so points to the same name.
        const bool expected = entry.method.name == methods::kOnNativeExitPuzzle.name;
        EXPECT_EQ(entry.call(HostServices::get()), expected) << entry.method.name;
    }
    HostServices::install(std::move(previous));
}

TEST(HostServices, InstallReplacesTheHostAndHandsBackThePreviousOne) {
    InstalledRecordingHost recording;
    EXPECT_EQ(&HostServices::get(), &recording.host());
    // Ownership passes to the caller, so the recorder stays alive while it is not installed. The
    // family name is then missing, which shows that get() no longer reaches it.
    std::unique_ptr<HostServices> taken = HostServices::install(nullptr);
    EXPECT_EQ(taken.get(), &recording.host());
    EXPECT_FALSE(HostServices::get().getFamilyName());
    // Installing the same object again makes it current, and its default family name is found once
    // more.
    HostServices::install(std::move(taken));
    EXPECT_EQ(HostServices::get().getFamilyName(), "tessera");
}

TEST(HostServices, MissingMethodIsLoggedWithItsClassPath) {
    testing_support::LogCapture log;
    HostServices::logMissingMethod(methods::kOnNativeExitPuzzle, "tessera");
    // A null tag is accepted and logged as an empty one. The two methods belong to different
    // classes, which shows that the path comes from the method and not from a fixed prefix.
    HostServices::logMissingMethod(methods::kCreateCircleBitmapFillStroke, nullptr);
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].priority, engine::LogPriority::Error);
    EXPECT_EQ(log.lines()[0].tag, "tessera");
    EXPECT_EQ(log.lines()[0].message,
              "com/vantorgames/generic/GenPuzzleActivity/onNativeExitPuzzle() not found");
    EXPECT_EQ(log.lines()[1].tag, "");
    EXPECT_EQ(log.lines()[1].message,
              "com/vantorgames/generic/GenNativeBitmap/createCircleBitmapFillStroke() not found");
}

TEST(RecordingHostServices, RecordsEachCallWithAsManyArgumentsAsTheJavaMethodTakes) {
    InstalledRecordingHost recording;
    for (const MethodCall& entry : everyMethod()) {
        recording->clearCalls();
        ASSERT_TRUE(entry.call(HostServices::get())) << entry.method.name;
        // Has to stop the test on failure, since the next line reads the first element.
        ASSERT_EQ(recording->getCalls().size(), 1u) << entry.method.name;
        const HostCall& call = recording->getCalls()[0];
        EXPECT_EQ(call.method, entry.method.name);
        // A colour is one argument in C++ but four on the Java side. createCircleBitmapFillStroke
        // therefore records 3 + 4 + 4 + 1 = 12 arguments for its six, and the signature must
        // declare the same number.
        EXPECT_EQ(call.arguments.size(), jniParameterCount(entry.method.signature))
            << entry.method.name;
    }
}

TEST(RecordingHostServices, AnyMethodCanBeMadeMissing) {
    for (const MethodCall& missing : everyMethod()) {
        // A new recorder in each round starts with no method missing and an empty call list.
        InstalledRecordingHost recording;
        recording->setMissing(missing.method.name);
        for (const MethodCall& entry : everyMethod()) {
            // Both loops walk the same static list, so comparing addresses tells whether this is
            // the row made missing. That call alone must fail.
            EXPECT_EQ(entry.call(HostServices::get()), &entry != &missing)
                << missing.method.name << " missing, calling " << entry.method.name;
        }
        // A call to a missing method is not recorded, so the list is one shorter than the table.
        EXPECT_EQ(recording->getCalls().size(), everyMethod().size() - 1);
        // Passing false brings the method back, so a test can take it away for part of its run.
        recording->setMissing(missing.method.name, false);
        EXPECT_TRUE(missing.call(HostServices::get())) << missing.method.name;
    }
}

TEST(RecordingHostServices, AnswersFromTheValuesTheTestSets) {
    InstalledRecordingHost recording;
    recording->familyName = "puzzles";
    recording->density = 3.5f;
    recording->tablet = true;
    recording->deviceSize = {1200, 800};
    recording->orientation = 3;
    // One map serves both lookup methods, as the two "time" checks below show.
    recording->localizedStrings["time"] = "Time";
    HostServices& host = HostServices::get();

    EXPECT_EQ(host.getFamilyName(), "puzzles");
    EXPECT_EQ(host.getDeviceDensity(), 3.5f);
    EXPECT_EQ(host.isDeviceTablet(), true);
    ASSERT_TRUE(host.getDeviceSize());
    EXPECT_EQ(host.getDeviceSize()->x, 1200);
    EXPECT_EQ(host.getDeviceSize()->y, 800);
    EXPECT_EQ(host.getNativeDeviceOrientation(), 3);
    EXPECT_EQ(host.getLocalizedString("time"), "Time");
    EXPECT_EQ(host.getNativeLocalizedString("time"), "Time");
    // An unknown key is returned unchanged, so the lookup still counts as answered and not as a
    // missing method.
    EXPECT_EQ(host.getLocalizedString("unknown"), "unknown");
}

TEST(RecordingHostServices, RecordsArgumentsInTheHostsOrderWithColoursAsAlphaRedGreenBlue) {
    InstalledRecordingHost recording;
    HostServices& host = HostServices::get();
    host.onNativePuzzleChanged(1);
    // Thirteen values are recorded: four for the rectangle, four for each colour and one for the
    // line. kRed becomes 0.5, 1, 0, 0 with alpha first. Whole numbers are written without a
    // decimal point.
    host.createRoundedRectBitmapFillStroke(4, 5.5f, 60, 30, kRed, kBlue, 1.5f);
    host.createDrawableBitmap("barbutton_next", true);

    const std::vector<HostCall> expected = {
        {"onNativePuzzleChanged", {"1"}},
        {"createRoundedRectBitmapFillStroke",
         {"4", "5.5", "60", "30", "0.5", "1", "0", "0", "1", "0", "0", "1", "1.5"}},
        {"createDrawableBitmap", {"barbutton_next", "true"}},
    };
    EXPECT_EQ(recording->getCalls(), expected);
    EXPECT_EQ(
        recording->getCallNames(),
        (std::vector<std::string>{"onNativePuzzleChanged", "createRoundedRectBitmapFillStroke",
                                  "createDrawableBitmap"}));
}

TEST(RecordingHostServices, RunsTheCallHookBeforeTheCallReturns) {
    InstalledRecordingHost recording;
    std::vector<HostCall> seen;
    // BitmapDC tests depend on this hook to send a reply from inside a request, so it must run
    // during the call and not later.
    recording->onCall = [&seen](const HostCall& call) { seen.push_back(call); };
    HostServices::get().createStarBitmapFillStroke(2, 1, kBlue);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], recording->getCalls()[0]);
}
