// A frame of local references around one call into Java: every reference made while it is open
// (strings, results, exceptions) goes when it closes, so that callbacks made inside a long native
// call (a frame with many bitmap requests) do not pile references up.
#pragma once

#include <jni.h>

class JniLocalFrame {
public:
    // Room for the references one host call makes.
    static constexpr jint kCapacity = 16;

    explicit JniLocalFrame(JNIEnv* env);
    ~JniLocalFrame();
    JniLocalFrame(const JniLocalFrame&) = delete;
    JniLocalFrame& operator=(const JniLocalFrame&) = delete;

    // False when the VM had no room for the frame (its exception is cleared and logged).
    bool isOpen() const { return open_; }

private:
    JNIEnv* env_;
    bool open_;
};
