// The puzzle activity's native methods: the puzzle to show, the host's commands and its queries,
// each handed to the host bridge as it is.
#include <jni.h>

#include "generic/app/HostBridge.h"
#include "host/jni/JniHelper.h"

// Pastes the method's name onto the prefix the VM looks for: nativeUndo becomes a symbol ending in
// GenPuzzleActivity_nativeUndo. Package, class and method must match the Java declaration exactly,
// and extern "C" keeps C++ from mangling the result; otherwise the VM cannot find the method by
// its name.
#define PUZZLE_ACTIVITY(name) Java_com_vantorgames_generic_GenPuzzleActivity_##name

extern "C" {

// A null string arrives at the bridge as "", since toUtf8 makes no difference between the two. The
// ids are neighbours of one type, as are the two numbers, so swapping either pair would still
// compile.
JNIEXPORT void JNICALL PUZZLE_ACTIVITY(nativeSetPuzzleParams)(JNIEnv* env, jclass, jstring puzzleId,
                                                              jstring volumeId, jint puzzleIndex,
                                                              jint volumeSize) {
    HostBridge::nativeSetPuzzleParams(JniHelper::toUtf8(env, puzzleId),
                                      JniHelper::toUtf8(env, volumeId), puzzleIndex, volumeSize);
}

// The two unnamed parameters are what JNI passes to every static native method: the thread's
// environment and the class. They stay unnamed where no Java value has to be converted.
JNIEXPORT void JNICALL PUZZLE_ACTIVITY(nativeUndo)(JNIEnv*, jclass) {
    HostBridge::nativeUndo();
}

JNIEXPORT void JNICALL PUZZLE_ACTIVITY(nativeRedo)(JNIEnv*, jclass) {
    HostBridge::nativeRedo();
}

JNIEXPORT void JNICALL PUZZLE_ACTIVITY(nativeSolve)(JNIEnv*, jclass) {
    HostBridge::nativeSolve();
}

JNIEXPORT void JNICALL PUZZLE_ACTIVITY(nativeRestart)(JNIEnv*, jclass) {
    HostBridge::nativeRestart();
}

JNIEXPORT void JNICALL PUZZLE_ACTIVITY(nativeShowErrors)(JNIEnv*, jclass) {
    HostBridge::nativeShowErrors();
}

JNIEXPORT void JNICALL PUZZLE_ACTIVITY(nativeFixErrors)(JNIEnv*, jclass) {
    HostBridge::nativeFixErrors();
}

JNIEXPORT void JNICALL PUZZLE_ACTIVITY(nativeActionsShowed)(JNIEnv*, jclass) {
    HostBridge::nativeActionsShowed();
}

JNIEXPORT void JNICALL PUZZLE_ACTIVITY(nativeSettingsChanged)(JNIEnv*, jclass) {
    HostBridge::nativeSettingsChanged();
}

// A jboolean is an unsigned byte, so the comparison turns it into a real bool; only the value 1
// counts as true.
JNIEXPORT void JNICALL PUZZLE_ACTIVITY(nativeShowAssistant)(JNIEnv*, jclass, jboolean show) {
    HostBridge::nativeShowAssistant(show == JNI_TRUE);
}

JNIEXPORT void JNICALL PUZZLE_ACTIVITY(nativeSetBottomInset)(JNIEnv*, jclass, jint inset) {
    HostBridge::nativeSetBottomInset(inset);
}

// The bridge's bool is mapped to the JNI constants explicitly, here and in the queries below.
JNIEXPORT jboolean JNICALL PUZZLE_ACTIVITY(nativeHasUndo)(JNIEnv*, jclass) {
    return HostBridge::nativeHasUndo() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL PUZZLE_ACTIVITY(nativeHasRedo)(JNIEnv*, jclass) {
    return HostBridge::nativeHasRedo() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL PUZZLE_ACTIVITY(nativeIsSolved)(JNIEnv*, jclass) {
    return HostBridge::nativeIsSolved() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL PUZZLE_ACTIVITY(nativeIsCleared)(JNIEnv*, jclass) {
    return HostBridge::nativeIsCleared() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL PUZZLE_ACTIVITY(nativeGetIsAutoFillOn)(JNIEnv*, jclass) {
    return HostBridge::nativeGetIsAutoFillOn() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL PUZZLE_ACTIVITY(nativeGetIsAssistantHintDisplayed)(JNIEnv*, jclass) {
    return HostBridge::nativeGetIsAssistantHintDisplayed() ? JNI_TRUE : JNI_FALSE;
}

// The exported name carries no parameter or return types, so a Java declaration with another type
// would still link; both sides have to be changed together.
JNIEXPORT jint JNICALL PUZZLE_ACTIVITY(nativeGetErrorsCount)(JNIEnv*, jclass) {
    return HostBridge::nativeGetErrorsCount();
}

JNIEXPORT jint JNICALL PUZZLE_ACTIVITY(nativeGetNextMoveHintCategory)(JNIEnv*, jclass) {
    return HostBridge::nativeGetNextMoveHintCategory();
}

JNIEXPORT jint JNICALL PUZZLE_ACTIVITY(nativeGetBottomInset)(JNIEnv*, jclass) {
    return HostBridge::nativeGetBottomInset();
}

// Java's long has 64 bits, and the cast makes the conversion to it explicit.
JNIEXPORT jlong JNICALL PUZZLE_ACTIVITY(nativeGetPlayTime)(JNIEnv*, jclass) {
    return static_cast<jlong>(HostBridge::nativeGetPlayTime());
}

}  // extern "C"
