// What every crossing between Java and C++ needs: Java strings as UTF-8 and back, byte arrays
// copied out, and the check after each call that can raise, which clears and logs a pending
// exception so that none is ever left for the VM to find.
#pragma once

#include <jni.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class JniHelper {
public:
    JniHelper() = delete;

    // The string's text as UTF-8: a character outside the basic plane from its surrogate pair,
    // a lone surrogate as U+FFFD. "" for null. The characters are released against the string.
    static std::string toUtf8(JNIEnv* env, jstring text);
    // A new local string of the UTF-8 text (ill-formed bytes become U+FFFD); null, logged, when
    // the VM cannot make it.
    static jstring toJavaString(JNIEnv* env, std::string_view text);
    // The array's bytes; empty for null or when they cannot be read (logged).
    static std::vector<uint8_t> toBytes(JNIEnv* env, jbyteArray array);

    // Clears a pending exception and logs it, with what raised it; true when there was one.
    static bool clearException(JNIEnv* env, std::string_view raisedBy);
    // The tag of the layer's own log lines: the family name, or the layer's own tag while that is
    // set: before the host is installed and while the family name is being fetched (a line
    // logged then must not fetch it again).
    static const char* getLogTag();
    static void setOwnLogTag(bool own) { ownLogTag_ = own; }

private:
    static bool ownLogTag_;
};
