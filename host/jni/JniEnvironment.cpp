/*
 * Finds the calling thread's JNIEnv through the stored VM, which setVm must have set before.
 */
#include "host/jni/JniEnvironment.h"

#include "engine/core/Log.h"

namespace {

constexpr const char* kLogTag = "JniEnvironment";

}  // namespace

JavaVM* JniEnvironment::vm_ = nullptr;

JNIEnv* JniEnvironment::getEnv() {
    if (!vm_) {
        engine::log(engine::LogPriority::Error, kLogTag,
                    "no Java VM: the library was not loaded by one");
        return nullptr;
    }
    void* env = nullptr;
    const jint status = vm_->GetEnv(&env, kVersion);
    if (status == JNI_OK) {
        return static_cast<JNIEnv*>(env);
    }
    // Only a detached thread is attached; other failures go straight to the log. After a failed
    // attach the logged status is still the one from GetEnv.
    if (status == JNI_EDETACHED && vm_->AttachCurrentThreadAsDaemon(&env, nullptr) == JNI_OK) {
        return static_cast<JNIEnv*>(env);
    }
    engine::log(engine::LogPriority::Error, kLogTag, "no JNIEnv for this thread (status %d)",
                status);
    return nullptr;
}
