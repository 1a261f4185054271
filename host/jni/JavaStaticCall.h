// One call of a host's static Java method: the arguments made into JNI values (strings made here,
// each colour as its four floats alpha, red, green, blue), a local frame that takes every
// reference of the call with it, and the exception check after. A missing method makes every
// call answer "missing".
#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color4F.h"
#include "generic/puzzle/HostInterface.h"
#include "host/jni/JniHelper.h"
#include "host/jni/JniLocalFrame.h"

// A host method as the VM has it: its class (a global reference) and its method id.
struct JavaMethod {
    HostMethod description;
    jclass owner;
    jmethodID id;
};

class JavaStaticCall {
public:
    // Null: the host has no such method.
    explicit JavaStaticCall(const JavaMethod* method);
    JavaStaticCall(const JavaStaticCall&) = delete;
    JavaStaticCall& operator=(const JavaStaticCall&) = delete;

    // True when the method exists, whether or not it could be called or it threw.
    template <class... Arguments>
    bool callVoid(const Arguments&... arguments) {
        if (prepare(arguments...)) {
            env_->CallStaticVoidMethodA(method_->owner, method_->id, arguments_.data());
            threw();
        }
        return method_ && env_;
    }
    // The results below are empty when the method is missing, an argument could not be made or
    // the method threw.
    std::optional<jint> callInt() { return call(&JNIEnv::CallStaticIntMethodA); }
    std::optional<jboolean> callBoolean() { return call(&JNIEnv::CallStaticBooleanMethodA); }
    std::optional<jfloat> callFloat() { return call(&JNIEnv::CallStaticFloatMethodA); }
    // Also empty for a null result. The reference lasts as long as the call.
    template <class... Arguments>
    std::optional<jobject> callObject(const Arguments&... arguments) {
        std::optional<jobject> result = call(&JNIEnv::CallStaticObjectMethodA, arguments...);
        return result && *result ? result : std::nullopt;
    }
    template <class... Arguments>
    std::optional<std::string> callString(const Arguments&... arguments) {
        std::optional<jobject> result = callObject(arguments...);
        if (!result) {
            return std::nullopt;
        }
        return JniHelper::toUtf8(env_, static_cast<jstring>(*result));
    }

    JNIEnv* getEnv() const { return env_; }
    // Clears and logs a pending exception, naming the method; true when there was one.
    bool threw();

private:
    template <class Result, class... Arguments>
    std::optional<Result> call(Result (JNIEnv::*invoke)(jclass, jmethodID, const jvalue*),
                               const Arguments&... arguments) {
        if (!prepare(arguments...)) {
            return std::nullopt;
        }
        const Result result = (env_->*invoke)(method_->owner, method_->id, arguments_.data());
        if (threw()) {
            return std::nullopt;
        }
        return result;
    }

    // False when the method is missing or an argument cannot be made.
    template <class... Arguments>
    bool prepare(const Arguments&... arguments) {
        arguments_.clear();
        return method_ && env_ && frame_->isOpen() && (add(arguments) && ...);
    }
    bool add(int value);
    bool add(float value);
    bool add(bool value);
    bool add(std::string_view text);
    bool add(const engine::Color4F& colour);

    const JavaMethod* method_;
    JNIEnv* env_ = nullptr;
    std::optional<JniLocalFrame> frame_;
    std::vector<jvalue> arguments_;
};
