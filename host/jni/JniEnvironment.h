// The Java VM the library was loaded into, kept from JNI_OnLoad, and the JNIEnv of the calling
// thread. A thread the VM does not know is attached as a daemon, so that it never holds up the
// VM's shutdown.
#pragma once

#include <jni.h>

class JniEnvironment {
public:
    JniEnvironment() = delete;

    // The JNI version the library asks for and reports from JNI_OnLoad (1.4).
    static constexpr jint kVersion = JNI_VERSION_1_4;

    static void setVm(JavaVM* vm) { vm_ = vm; }
    static JavaVM* getVm() { return vm_; }
    // Null (and logged) without a VM or when the thread cannot be attached.
    static JNIEnv* getEnv();

private:
    static JavaVM* vm_;
};
