// The library's entry: the VM is kept for every later call, the Java host is installed (its
// methods looked up while the loading class's class loader is at hand), the product's application
// named and the assets' source chosen.
#include <jni.h>

#include <memory>

#include "generic/puzzle/HostServices.h"
#include "host/jni/JniAssets.h"
#include "host/jni/JniEnvironment.h"
#include "host/jni/JniHostServices.h"
#include "product/app/TesseraApp.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JniEnvironment::setVm(vm);
    JNIEnv* env = JniEnvironment::getEnv();
    if (!env) {
        return JNI_ERR;
    }
    auto host = std::make_unique<JniHostServices>(env);
    const JniHostServices& installed = *host;
    HostServices::install(std::move(host));
    TesseraApp::installFactory();
    JniAssets::install(installed);
    return JniEnvironment::kVersion;
}
