// The app utilities' native method.
#include <jni.h>

#include "generic/app/HostBridge.h"

extern "C" JNIEXPORT jboolean JNICALL
Java_com_vantorgames_generic_GenAppUtils_isRuntimeArch64(JNIEnv*, jclass) {
    return HostBridge::isRuntimeArch64() ? JNI_TRUE : JNI_FALSE;
}
