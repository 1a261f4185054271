/*
 * Opens a frame of local references on construction and closes it on destruction if it opened.
 */
#include "host/jni/JniLocalFrame.h"

#include "host/jni/JniHelper.h"

JniLocalFrame::JniLocalFrame(JNIEnv* env)
    : env_(env), open_(env->PushLocalFrame(kCapacity) == JNI_OK) {
    if (!open_) {
        JniHelper::clearException(env, "PushLocalFrame");
    }
}

JniLocalFrame::~JniLocalFrame() {
    // Popping without a frame of its own would close the caller's.
    if (open_) {
        env_->PopLocalFrame(nullptr);
    }
}
