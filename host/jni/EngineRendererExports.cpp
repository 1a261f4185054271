// The engine renderer's native methods: the surface's life (init, rotate, a frame, whether one is
// needed), the touches in window points, the trips to the background and back, and the writable
// folder.
#include <jni.h>

#include "engine/base/Point.h"
#include "engine/core/FileStore.h"
#include "engine/stage/Stage.h"
#include "generic/app/GenericApp.h"
#include "generic/app/RendererEntry.h"
#include "host/jni/JniHelper.h"
#include "host/jni/JniSurface.h"

#define ENGINE_RENDERER(name) Java_com_vantorgames_engine_EngineRenderer_##name

extern "C" {

JNIEXPORT void JNICALL ENGINE_RENDERER(nativeInit)(JNIEnv*, jclass, jint width, jint height) {
    if (JniSurface::ensureShared(width, height)) {
        rendererInit(width, height);
    }
}

JNIEXPORT void JNICALL ENGINE_RENDERER(nativeRotate)(JNIEnv*, jclass, jint width, jint height) {
    rendererRotate(width, height);
}

JNIEXPORT void JNICALL ENGINE_RENDERER(nativeRender)(JNIEnv*, jclass) {
    engine::Stage::getInstance().drawFrame();
}

// A host that renders only when dirty asks before each frame; nativeRender draws in any case.
JNIEXPORT jboolean JNICALL ENGINE_RENDERER(nativeNeedsRender)(JNIEnv*, jclass) {
    return engine::Stage::getInstance().needsFrame() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL ENGINE_RENDERER(nativeTouchesBegin)(JNIEnv*, jclass, jint id, jfloat x,
                                                           jfloat y) {
    engine::Stage::getInstance().handleTouchBegan(id, engine::Point(x, y));
}

JNIEXPORT void JNICALL ENGINE_RENDERER(nativeTouchesMove)(JNIEnv*, jclass, jint id, jfloat x,
                                                          jfloat y) {
    engine::Stage::getInstance().handleTouchMoved(id, engine::Point(x, y));
}

JNIEXPORT void JNICALL ENGINE_RENDERER(nativeTouchesEnd)(JNIEnv*, jclass, jint id, jfloat x,
                                                         jfloat y) {
    engine::Stage::getInstance().handleTouchEnded(id, engine::Point(x, y));
}

JNIEXPORT void JNICALL ENGINE_RENDERER(nativeTouchesCancel)(JNIEnv*, jclass, jint id, jfloat x,
                                                            jfloat y) {
    engine::Stage::getInstance().handleTouchCancelled(id, engine::Point(x, y));
}

JNIEXPORT void JNICALL ENGINE_RENDERER(nativeOnPause)(JNIEnv*, jclass) {
    if (GenericApp* app = GenericApp::shared()) {
        app->applicationDidEnterBackground();
    }
}

JNIEXPORT void JNICALL ENGINE_RENDERER(nativeOnResume)(JNIEnv*, jclass) {
    if (GenericApp* app = GenericApp::shared()) {
        app->applicationWillEnterForeground();
    }
}

JNIEXPORT void JNICALL ENGINE_RENDERER(nativeSetWritablePath)(JNIEnv* env, jclass, jstring path) {
    engine::FileStore::getInstance().setWritablePath(JniHelper::toUtf8(env, path));
}

}  // extern "C"
