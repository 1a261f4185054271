/*
 * Converts strings and byte arrays between Java and C++, and clears and logs Java exceptions.
 * Strings go through UTF-16 in both directions, because JNI's own UTF-8 functions use a modified
 * form that writes supplementary characters differently. JNI calls that can fail are followed by
 * clearException, and the caller then gets an empty value or null. clearException uses describe,
 * which in turn reads the exception's text with toUtf8.
 */
#include "host/jni/JniHelper.h"

#include "engine/base/Utf8.h"
#include "engine/core/Log.h"
#include "generic/puzzle/VTAppUtils.h"

namespace {

constexpr const char* kOwnLogTag = "jni";
constexpr char16_t kFirstHighSurrogate = 0xD800;
constexpr char16_t kFirstLowSurrogate = 0xDC00;
constexpr char16_t kLastLowSurrogate = 0xDFFF;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr int kSurrogateBits = 10;

bool isHighSurrogate(char16_t unit) {
    return unit >= kFirstHighSurrogate && unit < kFirstLowSurrogate;
}

bool isLowSurrogate(char16_t unit) {
    return unit >= kFirstLowSurrogate && unit <= kLastLowSurrogate;
}

std::string utf16ToUtf8(const jchar* units, jsize length) {
    std::string text;
    for (jsize i = 0; i < length; ++i) {
        const char16_t unit = units[i];
        // The bound is tested before the next unit is read, so a high surrogate at the very end
        // counts as a lone one.
        if (isHighSurrogate(unit) && i + 1 < length && isLowSurrogate(units[i + 1])) {
            // Advancing i here uses up the low half. D83D DE00 gives 0x3D and 0x200, joined to
            // 0xF600, and with 0x10000 added the code point 0x1F600.
            const char16_t low = units[++i];
            engine::appendUtf8(text, kFirstSupplementary +
                                         ((char32_t(unit - kFirstHighSurrogate) << kSurrogateBits) |
                                          char32_t(low - kFirstLowSurrogate)));
        } else {
            // A lone surrogate is no code point; appendUtf8 writes U+FFFD for it.
            engine::appendUtf8(text, unit);
        }
    }
    return text;
}

std::u16string utf8ToUtf16(std::string_view text) {
    std::u16string units;
    for (char32_t code : engine::decodeUtf8(text)) {
        if (code < kFirstSupplementary) {
            units.push_back(static_cast<char16_t>(code));
            continue;
        }
        // The reverse of the joining above: 0x1F600 leaves 0xF600, whose upper bits 0x3D make D83D
        // and whose lower ten bits 0x200 make DE00.
        code -= kFirstSupplementary;
        units.push_back(static_cast<char16_t>(kFirstHighSurrogate + (code >> kSurrogateBits)));
        units.push_back(
            static_cast<char16_t>(kFirstLowSurrogate + (code & ((1u << kSurrogateBits) - 1))));
    }
    return units;
}

// The exception's own toString, or a stand-in when even that fails.
std::string describe(JNIEnv* env, jthrowable thrown) {
    constexpr const char* kUnknown = "an exception that cannot describe itself";
    jclass kind = env->GetObjectClass(thrown);
    jmethodID toString = env->GetMethodID(kind, "toString", "()Ljava/lang/String;");
    // A failed lookup leaves an exception of its own, which has to be cleared before other JNI
    // calls are made.
    if (env->ExceptionCheck() || !toString) {
        env->ExceptionClear();
        env->DeleteLocalRef(kind);
        return kUnknown;
    }
    auto text = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
    std::string description = kUnknown;
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
    } else if (text) {
        description = JniHelper::toUtf8(env, text);
    }
    // A thread attached from native code does not return to Java, which would free local
    // references, so they are deleted here.
    env->DeleteLocalRef(text);
    env->DeleteLocalRef(kind);
    return description;
}

}  // namespace

// Null, an empty string and a failed read all give "", so callers cannot tell them apart.
std::string JniHelper::toUtf8(JNIEnv* env, jstring text) {
    if (!text) {
        return "";
    }
    const jsize length = env->GetStringLength(text);
    const jchar* units = env->GetStringChars(text, nullptr);
    if (!units) {
        clearException(env, "GetStringChars");
        return "";
    }
    std::string converted = utf16ToUtf8(units, length);
    env->ReleaseStringChars(text, units);
    return converted;
}

// NewString takes a length, so zero characters inside the text are kept and no terminator is
// needed. Null means failure; empty text still makes a string.
jstring JniHelper::toJavaString(JNIEnv* env, std::string_view text) {
    const std::u16string units = utf8ToUtf16(text);
    jstring made = env->NewString(reinterpret_cast<const jchar*>(units.data()),
                                  static_cast<jsize>(units.size()));
    if (clearException(env, "NewString")) {
        return nullptr;
    }
    return made;
}

std::vector<uint8_t> JniHelper::toBytes(JNIEnv* env, jbyteArray array) {
    if (!array) {
        return {};
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(env->GetArrayLength(array)));
    // The region call copies into the vector, so there are no array elements to release
    // afterwards.
    env->GetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()),
                            reinterpret_cast<jbyte*>(bytes.data()));
    if (clearException(env, "GetByteArrayRegion")) {
        return {};
    }
    return bytes;
}

bool JniHelper::clearException(JNIEnv* env, std::string_view raisedBy) {
    if (!env->ExceptionCheck()) {
        return false;
    }
    jthrowable thrown = env->ExceptionOccurred();
    // Has to come before describe, which calls Java and may not do so with an exception pending.
    // The local reference in thrown keeps the object alive after the clearing.
    env->ExceptionClear();
    const std::string description = describe(env, thrown);
    env->DeleteLocalRef(thrown);
    // The tag only now: finding it may call into Java, which needs the exception cleared.
    engine::log(engine::LogPriority::Error, getLogTag(), "%.*s threw %s",
                static_cast<int>(raisedBy.size()), raisedBy.data(), description.c_str());
    return true;
}

bool JniHelper::ownLogTag_ = false;

// With ownLogTag_ set the tag is a constant and VTAppUtils is not asked.
const char* JniHelper::getLogTag() {
    return ownLogTag_ ? kOwnLogTag : VTAppUtils::getLogTag();
}
