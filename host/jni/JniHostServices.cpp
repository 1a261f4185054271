/*
 * Answers the host services by calling static Java methods. The constructor walks the table
 * kAllMethods once, resolves classes through findClass and keeps what it found in methods_; after
 * that neither list changes. A service asks find for its entry and hands the result, null
 * included, to a JavaStaticCall, whose call method fixes the type of the answer. A device size and
 * an asset's bytes arrive as Java objects, which are copied into C++ values here before the call
 * object goes.
 */
#include "host/jni/JniHostServices.h"

#include <cstring>

#include "host/jni/JniHelper.h"

using engine::Color4F;
namespace methods = host_interface;

namespace {

// The fields of the answer to getDeviceSize, read by name; empty when it has no such fields.
std::optional<HostDeviceSize> readDeviceSize(JNIEnv* env, jobject point) {
    jclass kind = env->GetObjectClass(point);
    jfieldID x = env->GetFieldID(kind, methods::kDeviceSizeFieldX, methods::kDeviceSizeFieldType);
    // A failed lookup leaves NoSuchFieldError pending, and JNI forbids another GetFieldID until it
    // is cleared, so y is looked up only when x was found.
    jfieldID y =
        x ? env->GetFieldID(kind, methods::kDeviceSizeFieldY, methods::kDeviceSizeFieldType)
          : nullptr;
    // clearException stands first so that it runs whatever the ids are: with !x in front, the
    // short circuit would return with the exception still pending.
    if (JniHelper::clearException(env, "getDeviceSize: the point's fields") || !x || !y) {
        return std::nullopt;
    }
    return HostDeviceSize{env->GetIntField(point, x), env->GetIntField(point, y)};
}

}  // namespace

JniHostServices::JniHostServices(JNIEnv* env) {
    // No host is installed yet: a line logged now must not ask for the family name.
    JniHelper::setOwnLogTag(true);
    // An entry whose class or method is missing is skipped without ending the loop, so one absent
    // method costs only its own service.
    for (const HostMethod& method : methods::kAllMethods) {
        jclass owner = findClass(env, method.classPath);
        if (!owner) {
            continue;
        }
        jmethodID id = env->GetStaticMethodID(owner, method.name, method.signature);
        // A method the class lacks raises NoSuchMethodError; its callers log it as not found.
        if (env->ExceptionCheck() || !id) {
            env->ExceptionClear();
            continue;
        }
        // A method ID is valid only while its class stays loaded, which the global reference in
        // owner ensures. methods_ grows only here, so no later reallocation moves the entries that
        // find points to.
        methods_.push_back({method, owner, id});
    }
    JniHelper::setOwnLogTag(false);
}

jclass JniHostServices::findClass(JNIEnv* env, const char* classPath) {
    // A remembered null is returned as well: with three entries of a missing class, FindClass is
    // tried and its failure logged once, not three times.
    for (const auto& [path, owner] : classes_) {
        if (path == classPath) {
            return owner;
        }
    }
    jclass local = env->FindClass(classPath);
    jclass owner = nullptr;
    // The exception has to be cleared before the next JNI call. The local reference is dropped at
    // once, since the constructor's loop would otherwise collect one per class; owner stays null
    // when either step fails.
    if (!JniHelper::clearException(env, std::string("FindClass ") + classPath) && local) {
        owner = static_cast<jclass>(env->NewGlobalRef(local));
        env->DeleteLocalRef(local);
    }
    classes_.emplace_back(classPath, owner);
    return owner;
}

// Compares class path and name by their characters and leaves the signature out: two entries of
// one class that differ only in signature would both get the first one found. The pointer leads
// into methods_ and lasts as long as this host.
const JavaMethod* JniHostServices::find(const HostMethod& method) const {
    for (const JavaMethod& found : methods_) {
        if (std::strcmp(found.description.classPath, method.classPath) == 0 &&
            std::strcmp(found.description.name, method.name) == 0) {
            return &found;
        }
    }
    return nullptr;
}

// The pattern of most simple services here: the JavaStaticCall is a temporary that lives to the
// end of the statement, and a plain value comes back, so no Java reference is handed to the
// caller.
bool JniHostServices::onNativePuzzleChanged(int changeCode) {
    return JavaStaticCall(find(methods::kOnNativePuzzleChanged)).callVoid(changeCode);
}

bool JniHostServices::onNativeAlertCursorTip() {
    return JavaStaticCall(find(methods::kOnNativeAlertCursorTip)).callVoid();
}

bool JniHostServices::onNativeExitPuzzle() {
    return JavaStaticCall(find(methods::kOnNativeExitPuzzle)).callVoid();
}

bool JniHostServices::onNativePlayPrevPuzzle() {
    return JavaStaticCall(find(methods::kOnNativePlayPrevPuzzle)).callVoid();
}

bool JniHostServices::onNativePlayNextPuzzle() {
    return JavaStaticCall(find(methods::kOnNativePlayNextPuzzle)).callVoid();
}

std::optional<int> JniHostServices::getNativeDeviceOrientation() {
    return JavaStaticCall(find(methods::kGetNativeDeviceOrientation)).callInt();
}

std::optional<std::string> JniHostServices::getNativeLocalizedString(std::string_view key) {
    return JavaStaticCall(find(methods::kGetNativeLocalizedString)).callString(key);
}

// The flag is a plain bool, not a count, so it is false afterwards whatever it was before. It has
// to span the whole call, because the call itself may log.
std::optional<std::string> JniHostServices::getFamilyName() {
    JniHelper::setOwnLogTag(true);
    std::optional<std::string> name = JavaStaticCall(find(methods::kGetFamilyName)).callString();
    JniHelper::setOwnLogTag(false);
    return name;
}

std::optional<bool> JniHostServices::isDeviceTablet() {
    std::optional<jboolean> tablet = JavaStaticCall(find(methods::kIsDeviceTablet)).callBoolean();
    // Keeps "no answer" apart from false, and an empty optional must not be dereferenced below.
    if (!tablet) {
        return std::nullopt;
    }
    return *tablet == JNI_TRUE;
}

bool JniHostServices::toastMessage(std::string_view text) {
    return JavaStaticCall(find(methods::kToastMessage)).callVoid(text);
}

std::optional<std::string> JniHostServices::getLocalizedString(std::string_view key) {
    return JavaStaticCall(find(methods::kGetLocalizedString)).callString(key);
}

std::optional<float> JniHostServices::getDeviceDensity() {
    return JavaStaticCall(find(methods::kGetDeviceDensity)).callFloat();
}

std::optional<HostDeviceSize> JniHostServices::getDeviceSize() {
    // The call is a named variable because the point is a Java object still to be read: it stays
    // alive until readDeviceSize has copied both fields, and lends its environment for that.
    JavaStaticCall call(find(methods::kGetDeviceSize));
    std::optional<jobject> point = call.callObject();
    if (!point) {
        return std::nullopt;
    }
    return readDeviceSize(call.getEnv(), *point);
}

std::optional<std::string> JniHostServices::getCurrentLanguage() {
    return JavaStaticCall(find(methods::kGetCurrentLanguage)).callString();
}

// The two results answer different questions: the return value says whether the VM has the method,
// bytes whether this name gave an array. A null answer from an existing method gives true with
// bytes unset; an array of length 0 gives true with an empty string.
bool JniHostServices::getAssetBytes(std::string_view name, std::optional<std::string>& bytes) {
    const JavaMethod* method = find(methods::kGetAssetBytes);
    JavaStaticCall call(method);
    std::optional<jobject> array = call.callObject(name);
    bytes.reset();
    if (array) {
        const std::vector<uint8_t> data =
            JniHelper::toBytes(call.getEnv(), static_cast<jbyteArray>(*array));
        bytes.emplace(data.begin(), data.end());
    }
    return method != nullptr;
}

// The arguments go on in the order written here, which has to fit the signature in the table. As
// a, alignment, b and c are all ints, the compiler would not notice two of them swapped.
bool JniHostServices::createBitmapForText(std::string_view text, std::string_view fontName, int a,
                                          int alignment, int b, int c, const Color4F& colour1,
                                          const Color4F& colour2) {
    return JavaStaticCall(find(methods::kCreateBitmapForText))
        .callVoid(text, fontName, a, alignment, b, c, colour1, colour2);
}

bool JniHostServices::createBitmapCharCenteredInRectFillStroke(std::string_view text,
                                                               std::string_view fontName, int a,
                                                               int b, const Color4F& fillColour,
                                                               const Color4F& strokeColour, int c) {
    return JavaStaticCall(find(methods::kCreateBitmapCharCenteredInRectFillStroke))
        .callVoid(text, fontName, a, b, fillColour, strokeColour, c);
}

bool JniHostServices::createRoundedRectBitmapFillStroke(float cornerRadiusX, float cornerRadiusY,
                                                        int width, int height,
                                                        const Color4F& fillColour,
                                                        const Color4F& strokeColour,
                                                        float strokeWidth) {
    return JavaStaticCall(find(methods::kCreateRoundedRectBitmapFillStroke))
        .callVoid(cornerRadiusX, cornerRadiusY, width, height, fillColour, strokeColour,
                  strokeWidth);
}

// Takes the same parameters as createRoundedRectBitmapFillStroke; only the table entry tells the
// two apart.
bool JniHostServices::createRoundedRectBitmapFillStrokeAlt(float cornerRadiusX, float cornerRadiusY,
                                                           int width, int height,
                                                           const Color4F& fillColour,
                                                           const Color4F& strokeColour,
                                                           float strokeWidth) {
    return JavaStaticCall(find(methods::kCreateRoundedRectBitmapFillStrokeAlt))
        .callVoid(cornerRadiusX, cornerRadiusY, width, height, fillColour, strokeColour,
                  strokeWidth);
}

bool JniHostServices::createCircleBitmapFillStroke(float radius, int width, int height,
                                                   const Color4F& fillColour,
                                                   const Color4F& strokeColour, float strokeWidth) {
    return JavaStaticCall(find(methods::kCreateCircleBitmapFillStroke))
        .callVoid(radius, width, height, fillColour, strokeColour, strokeWidth);
}

bool JniHostServices::createCircleBitmapGradient(float radius, int width, int height,
                                                 const Color4F& colour1, const Color4F& colour2,
                                                 float strokeWidth) {
    return JavaStaticCall(find(methods::kCreateCircleBitmapGradient))
        .callVoid(radius, width, height, colour1, colour2, strokeWidth);
}

bool JniHostServices::createXBitmapStroke(float a, int width, int height, const Color4F& colour,
                                          float strokeWidth) {
    return JavaStaticCall(find(methods::kCreateXBitmapStroke))
        .callVoid(a, width, height, colour, strokeWidth);
}

bool JniHostServices::createStarBitmapFillStroke(int width, int height, const Color4F& colour) {
    return JavaStaticCall(find(methods::kCreateStarBitmapFillStroke))
        .callVoid(width, height, colour);
}

// The colour follows the stroke width here, the reverse of the circle, rectangle and X requests.
bool JniHostServices::createLineBitmapStroke(int width, int height, float startX, float startY,
                                             float endX, float endY, float strokeWidth,
                                             const Color4F& colour) {
    return JavaStaticCall(find(methods::kCreateLineBitmapStroke))
        .callVoid(width, height, startX, startY, endX, endY, strokeWidth, colour);
}

bool JniHostServices::createLineBitmapStrokeAlt(int width, int height, float startX, float startY,
                                                float endX, float endY, float strokeWidth,
                                                const Color4F& colour) {
    return JavaStaticCall(find(methods::kCreateLineBitmapStrokeAlt))
        .callVoid(width, height, startX, startY, endX, endY, strokeWidth, colour);
}

bool JniHostServices::createDrawableBitmap(std::string_view resourceName, bool flag) {
    return JavaStaticCall(find(methods::kCreateDrawableBitmap)).callVoid(resourceName, flag);
}
