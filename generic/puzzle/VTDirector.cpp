/*
 * Creates the shared director on first use and marks it persistent for later callers.
 */
#include "generic/puzzle/VTDirector.h"

VTDirector* VTDirector::shared() {
    static VTDirector* director = [] {
        VTDirector* made = engine::newObject<VTDirector>();
        made->markPersistent();
        return made;
    }();
    return director;
}
