// The bitmap painter's reply: the pixels of the bitmap the host has just drawn.
#include <jni.h>

#include <vector>

#include "generic/puzzle/BitmapDC.h"
#include "host/jni/JniHelper.h"

extern "C" JNIEXPORT void JNICALL Java_com_vantorgames_generic_GenNativeBitmap_nativeInitBitmapDC(
    JNIEnv* env, jclass, jint width, jint height, jbyteArray pixels) {
    const std::vector<uint8_t> bytes = JniHelper::toBytes(env, pixels);
    nativeInitBitmapDC(width, height, bytes.data(), bytes.size());
}
