// The region puzzle activity's native methods: the frozen panes, the rulers state, the colour
// chosen for painting and the hint, handed to the product's bridge.
#include <jni.h>

#include "product/app/RgnHostBridge.h"

#define RGN_PUZZLE_ACTIVITY(name) Java_com_vantorgames_tessera_RgnPuzzleActivity_##name

extern "C" {

JNIEXPORT jboolean JNICALL RGN_PUZZLE_ACTIVITY(nativeGetPanesFreeze)(JNIEnv*, jclass) {
    return RgnHostBridge::nativeGetPanesFreeze() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL RGN_PUZZLE_ACTIVITY(nativeSetPanesFreeze)(JNIEnv*, jclass, jboolean freeze) {
    RgnHostBridge::nativeSetPanesFreeze(freeze == JNI_TRUE);
}

JNIEXPORT jint JNICALL RGN_PUZZLE_ACTIVITY(nativeGetRulersState)(JNIEnv*, jclass) {
    return RgnHostBridge::nativeGetRulersState();
}

JNIEXPORT void JNICALL RGN_PUZZLE_ACTIVITY(nativeSetRulersState)(JNIEnv*, jclass, jint state) {
    RgnHostBridge::nativeSetRulersState(state);
}

JNIEXPORT void JNICALL RGN_PUZZLE_ACTIVITY(nativeSetSelectedColor)(JNIEnv*, jclass, jint color) {
    RgnHostBridge::nativeSetSelectedColor(color);
}

JNIEXPORT jint JNICALL RGN_PUZZLE_ACTIVITY(nativeGetSelectedColor)(JNIEnv*, jclass) {
    return RgnHostBridge::nativeGetSelectedColor();
}

JNIEXPORT jboolean JNICALL RGN_PUZZLE_ACTIVITY(nativeShowHint)(JNIEnv*, jclass) {
    return RgnHostBridge::nativeShowHint() ? JNI_TRUE : JNI_FALSE;
}

}  // extern "C"
