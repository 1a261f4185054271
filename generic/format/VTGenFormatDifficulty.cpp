/*
 * Keeps the difficulty bounds and one shared array of level names, indexed by the difficulty
 * value.
 */
#include "generic/format/VTGenFormatDifficulty.h"

#include "engine/base/StringObject.h"

namespace {

constexpr int kMinValue = 1;
constexpr int kMaxValue = 7;
constexpr const char* kNames[] = {"Not available", "Ultra easy",  "Very easy", "Easy",
                                  "Medium",        "Medium plus", "Hard",      "Very hard"};
// Index 0 lies below the minimum but has a name too, so a maximum of 7 needs 8 entries; changing
// only one of them stops compilation.
static_assert(sizeof(kNames) / sizeof(kNames[0]) == kMaxValue + 1);

engine::ObjectArray* buildNames() {
    auto* names = engine::newObject<engine::ObjectArray>();
    names->markPersistent();
    for (const char* text : kNames) {
        auto* name = engine::newObject<engine::StringObject>(text);
        name->markPersistent();
        names->addObject(name);
        name->release();
    }
    return names;
}

}  // namespace

int VTGenFormatDifficulty::getMinValue() {
    return kMinValue;
}

int VTGenFormatDifficulty::getMaxValue() {
    return kMaxValue;
}

engine::ObjectArray* VTGenFormatDifficulty::getNames() {
    // The initialiser runs on the first call only, and later calls return the same array.
    static engine::ObjectArray* const names = buildNames();
    return names;
}
