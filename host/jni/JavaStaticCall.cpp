/*
 * Turns C++ arguments into jvalue entries, in the order they are added, for one static Java call
 * made inside a local reference frame.
 */
#include "host/jni/JavaStaticCall.h"

#include "host/jni/JniEnvironment.h"

// A null method skips the environment lookup, so no frame is made; prepare therefore tests method_
// and env_ before it touches frame_.
JavaStaticCall::JavaStaticCall(const JavaMethod* method)
    : method_(method), env_(method ? JniEnvironment::getEnv() : nullptr) {
    if (env_) {
        frame_.emplace(env_);
    }
}

bool JavaStaticCall::threw() {
    const HostMethod& description = method_->description;
    return JniHelper::clearException(
        env_, std::string(description.classPath) + "/" + description.name + "()");
}

bool JavaStaticCall::add(int value) {
    jvalue argument;
    argument.i = value;
    arguments_.push_back(argument);
    return true;
}

bool JavaStaticCall::add(float value) {
    jvalue argument;
    argument.f = value;
    arguments_.push_back(argument);
    return true;
}

bool JavaStaticCall::add(bool value) {
    jvalue argument;
    argument.z = value ? JNI_TRUE : JNI_FALSE;
    arguments_.push_back(argument);
    return true;
}

// False ends prepare's && chain, so the Java method is not called with a string missing.
bool JavaStaticCall::add(std::string_view text) {
    jstring made = JniHelper::toJavaString(env_, text);
    if (!made) {
        return false;
    }
    jvalue argument;
    argument.l = made;
    arguments_.push_back(argument);
    return true;
}

// The Java method needs four float parameters for each colour, alpha first.
bool JavaStaticCall::add(const engine::Color4F& colour) {
    return add(colour.a) && add(colour.r) && add(colour.g) && add(colour.b);
}
