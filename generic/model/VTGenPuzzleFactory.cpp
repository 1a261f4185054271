/*
 * Keeps the process-wide factory in a function-local static, built on first use; the getter
 * returns null while none is installed.
 */
#include "generic/model/VTGenPuzzleFactory.h"

#include "engine/base/NeverDestroyed.h"
#include "engine/base/RefPtr.h"

namespace {

engine::RefPtr<VTGenPuzzleFactory>& sharedFactory() {
    static engine::NeverDestroyed<engine::RefPtr<VTGenPuzzleFactory>> factory;
    return *factory;
}

}  // namespace

void VTGenPuzzleFactory::setSharedFactory(VTGenPuzzleFactory* factory) {
    sharedFactory().reset(factory);
}

VTGenPuzzleFactory* VTGenPuzzleFactory::getSharedFactory() {
    return sharedFactory().get();
}
