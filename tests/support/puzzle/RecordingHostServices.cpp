/*
 * Answers the program's host calls from settable fields and keeps a list of the calls made. Each
 * host method passes its arguments to record, which turns them into text, stores the call and runs
 * the test's handler, if there is one. A method marked missing is not recorded and reports
 * failure, as if the host did not have it. InstalledRecordingHost puts such a host in place for
 * the length of a scope.
 */
#include "tests/support/puzzle/RecordingHostServices.h"

#include "engine/base/FormatString.h"

using engine::Color4F;
namespace methods = host_interface;

namespace testing_support {

namespace {

// The overloads must stand before record: argument types such as int and float have no namespace
// through which later ones could be found.
void appendArgument(std::vector<std::string>& arguments, int value) {
    arguments.push_back(std::to_string(value));
}

void appendArgument(std::vector<std::string>& arguments, float value) {
    // %g keeps six significant digits and drops trailing zeros: 1 is recorded as "1", 0.5 as "0.5"
    // and a third as "0.333333".
    arguments.push_back(engine::formatString("%g", static_cast<double>(value)));
}

// A bare string literal would land here, since a pointer converts to bool ahead of string_view.
// Text has to reach record as a string_view.
void appendArgument(std::vector<std::string>& arguments, bool value) {
    arguments.push_back(value ? "true" : "false");
}

// Copies the text, because the view may not outlive the host call.
void appendArgument(std::vector<std::string>& arguments, std::string_view value) {
    arguments.emplace_back(value);
}

void appendArgument(std::vector<std::string>& arguments, const Color4F& colour) {
    // One colour takes four entries, alpha first, which shifts the index of everything after it.
    for (float component : {colour.a, colour.r, colour.g, colour.b}) {
        appendArgument(arguments, component);
    }
}

}  // namespace

std::ostream& operator<<(std::ostream& stream, const HostCall& call) {
    stream << call.method << "(";
    // Empty for the first argument only, giving output such as name(1, 2).
    const char* separator = "";
    for (const std::string& argument : call.arguments) {
        stream << separator << argument;
        separator = ", ";
    }
    return stream << ")";
}

// Returns false only for a method marked missing; then nothing is stored and the handler does not
// run. The methods with a value to return turn that false into nullopt.
template <class... Arguments>
bool RecordingHostServices::record(const HostMethod& method, const Arguments&... arguments) {
    if (missing_.count(std::string_view(method.name)) != 0) {
        return false;
    }
    HostCall call{method.name, {}};
    (appendArgument(call.arguments, arguments), ...);
    // Stored before the handler runs, so the handler finds its own call in the list. It is given
    // the local copy, which stays valid even if it makes further host calls and the list grows.
    calls_.push_back(call);
    if (onCall) {
        onCall(call);
    }
    return true;
}

std::string RecordingHostServices::localize(std::string_view key) const {
    auto found = localizedStrings.find(key);
    // A key with no translation comes back as itself, so a test need only list the strings it
    // cares about.
    return found == localizedStrings.end() ? std::string(key) : found->second;
}

void RecordingHostServices::setMissing(std::string_view method, bool missing) {
    if (missing) {
        missing_.emplace(method);
    } else if (auto found = missing_.find(method); found != missing_.end()) {
        // Clearing a method that was not marked does nothing.
        missing_.erase(found);
    }
}

// Names only, in call order and with repeats kept, for checks that do not care about arguments.
std::vector<std::string> RecordingHostServices::getCallNames() const {
    std::vector<std::string> names;
    for (const HostCall& call : calls_) {
        names.push_back(call.method);
    }
    return names;
}

bool RecordingHostServices::onNativePuzzleChanged(int changeCode) {
    return record(methods::kOnNativePuzzleChanged, changeCode);
}

bool RecordingHostServices::onNativeAlertCursorTip() {
    return record(methods::kOnNativeAlertCursorTip);
}

bool RecordingHostServices::onNativeExitPuzzle() {
    return record(methods::kOnNativeExitPuzzle);
}

bool RecordingHostServices::onNativePlayPrevPuzzle() {
    return record(methods::kOnNativePlayPrevPuzzle);
}

bool RecordingHostServices::onNativePlayNextPuzzle() {
    return record(methods::kOnNativePlayNextPuzzle);
}

std::optional<int> RecordingHostServices::getNativeDeviceOrientation() {
    if (!record(methods::kGetNativeDeviceOrientation)) {
        return std::nullopt;
    }
    return orientation;
}

// Recorded under its own name but answered from the same table as getLocalizedString.
std::optional<std::string> RecordingHostServices::getNativeLocalizedString(std::string_view key) {
    if (!record(methods::kGetNativeLocalizedString, key)) {
        return std::nullopt;
    }
    return localize(key);
}

std::optional<std::string> RecordingHostServices::getFamilyName() {
    if (!record(methods::kGetFamilyName)) {
        return std::nullopt;
    }
    return familyName;
}

std::optional<bool> RecordingHostServices::isDeviceTablet() {
    if (!record(methods::kIsDeviceTablet)) {
        return std::nullopt;
    }
    return tablet;
}

bool RecordingHostServices::toastMessage(std::string_view text) {
    return record(methods::kToastMessage, text);
}

std::optional<std::string> RecordingHostServices::getLocalizedString(std::string_view key) {
    if (!record(methods::kGetLocalizedString, key)) {
        return std::nullopt;
    }
    return localize(key);
}

std::optional<float> RecordingHostServices::getDeviceDensity() {
    if (!record(methods::kGetDeviceDensity)) {
        return std::nullopt;
    }
    return density;
}

std::optional<HostDeviceSize> RecordingHostServices::getDeviceSize() {
    if (!record(methods::kGetDeviceSize)) {
        return std::nullopt;
    }
    return deviceSize;
}

std::optional<std::string> RecordingHostServices::getCurrentLanguage() {
    if (!record(methods::kGetCurrentLanguage)) {
        return std::nullopt;
    }
    return language;
}

// Has two kinds of failure. False means the method itself is missing, and bytes is left untouched;
// true with an empty optional means the host answered but has no such asset.
bool RecordingHostServices::getAssetBytes(std::string_view name,
                                          std::optional<std::string>& bytes) {
    if (!record(methods::kGetAssetBytes, name)) {
        return false;
    }
    auto found = assets.find(name);
    bytes = found == assets.end() ? std::nullopt : std::optional<std::string>(found->second);
    return true;
}

// With each colour taking four entries, colour1 is recorded at 6 to 9 and colour2 at 10 to 13.
bool RecordingHostServices::createBitmapForText(std::string_view text, std::string_view fontName,
                                                int a, int alignment, int b, int c,
                                                const Color4F& colour1, const Color4F& colour2) {
    return record(methods::kCreateBitmapForText, text, fontName, a, alignment, b, c, colour1,
                  colour2);
}

// The colours stand before the last number here: fill at 4 to 7, stroke at 8 to 11, and c at 12.
bool RecordingHostServices::createBitmapCharCenteredInRectFillStroke(
    std::string_view text, std::string_view fontName, int a, int b, const Color4F& fillColour,
    const Color4F& strokeColour, int c) {
    return record(methods::kCreateBitmapCharCenteredInRectFillStroke, text, fontName, a, b,
                  fillColour, strokeColour, c);
}

bool RecordingHostServices::createRoundedRectBitmapFillStroke(float cornerRadiusX,
                                                              float cornerRadiusY, int width,
                                                              int height, const Color4F& fillColour,
                                                              const Color4F& strokeColour,
                                                              float strokeWidth) {
    // Recorded as radii at 0 and 1, size at 2 and 3, fill from 4, stroke from 8 and stroke width
    // at 12. Handlers read arguments by these positions, so a change of order here must be made
    // there too.
    return record(methods::kCreateRoundedRectBitmapFillStroke, cornerRadiusX, cornerRadiusY, width,
                  height, fillColour, strokeColour, strokeWidth);
}

bool RecordingHostServices::createRoundedRectBitmapFillStrokeAlt(
    float cornerRadiusX, float cornerRadiusY, int width, int height, const Color4F& fillColour,
    const Color4F& strokeColour, float strokeWidth) {
    return record(methods::kCreateRoundedRectBitmapFillStrokeAlt, cornerRadiusX, cornerRadiusY,
                  width, height, fillColour, strokeColour, strokeWidth);
}

bool RecordingHostServices::createCircleBitmapFillStroke(float radius, int width, int height,
                                                         const Color4F& fillColour,
                                                         const Color4F& strokeColour,
                                                         float strokeWidth) {
    // A single radius puts the size at 1 and 2, one place earlier than for a rounded rectangle,
    // with the fill from 3 and the stroke from 7.
    return record(methods::kCreateCircleBitmapFillStroke, radius, width, height, fillColour,
                  strokeColour, strokeWidth);
}

bool RecordingHostServices::createCircleBitmapGradient(float radius, int width, int height,
                                                       const Color4F& colour1,
                                                       const Color4F& colour2, float strokeWidth) {
    return record(methods::kCreateCircleBitmapGradient, radius, width, height, colour1, colour2,
                  strokeWidth);
}

bool RecordingHostServices::createXBitmapStroke(float a, int width, int height,
                                                const Color4F& colour, float strokeWidth) {
    return record(methods::kCreateXBitmapStroke, a, width, height, colour, strokeWidth);
}

bool RecordingHostServices::createStarBitmapFillStroke(int width, int height,
                                                       const Color4F& colour) {
    // The size comes first, at 0 and 1, and the one colour follows at 2 to 5.
    return record(methods::kCreateStarBitmapFillStroke, width, height, colour);
}

bool RecordingHostServices::createLineBitmapStroke(int width, int height, float startX,
                                                   float startY, float endX, float endY,
                                                   float strokeWidth, const Color4F& colour) {
    // Size at 0 and 1, the two end points at 2 to 5, stroke width at 6 and colour from 7.
    return record(methods::kCreateLineBitmapStroke, width, height, startX, startY, endX, endY,
                  strokeWidth, colour);
}

bool RecordingHostServices::createLineBitmapStrokeAlt(int width, int height, float startX,
                                                      float startY, float endX, float endY,
                                                      float strokeWidth, const Color4F& colour) {
    return record(methods::kCreateLineBitmapStrokeAlt, width, height, startX, startY, endX, endY,
                  strokeWidth, colour);
}

bool RecordingHostServices::createDrawableBitmap(std::string_view resourceName, bool flag) {
    // The flag is recorded as the word "true" or "false", not as a number.
    return record(methods::kCreateDrawableBitmap, resourceName, flag);
}

InstalledRecordingHost::InstalledRecordingHost() {
    auto host = std::make_unique<RecordingHostServices>();
    // The pointer is taken before the move, which leaves the local one empty.
    host_ = host.get();
    previous_ = HostServices::install(std::move(host));
}

InstalledRecordingHost::~InstalledRecordingHost() {
    // Puts back the host found at construction, so nested instances must be destroyed in reverse
    // order of creation.
    HostServices::install(std::move(previous_));
}

}  // namespace testing_support
