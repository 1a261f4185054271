/*
 * Bundles what an observer needs to know about one change into a single object. Both factories end
 * in the five-argument init, which sets every field, so a notification without a cell differs only
 * in the values passed there.
 */
#include "generic/model/VTGenModelUpdateNotification.h"

namespace {
// Must stay outside the range of real cell indexes, since observers can tell the two kinds apart
// by it.
constexpr int kNoCell = -1;
}  // namespace

VTGenModelUpdateNotification* VTGenModelUpdateNotification::create(std::string_view name,
                                                                   engine::RefObject* sender) {
    return engine::createObject<VTGenModelUpdateNotification>(name, sender);
}

VTGenModelUpdateNotification* VTGenModelUpdateNotification::create(std::string_view name,
                                                                   engine::RefObject* sender,
                                                                   int cellIndex,
                                                                   engine::RefObject* oldValue,
                                                                   engine::RefObject* newValue) {
    // The sender and both values share one pointer type, so the compiler will not notice if they
    // are swapped; the old value comes before the new one throughout.
    return engine::createObject<VTGenModelUpdateNotification>(name, sender, cellIndex, oldValue,
                                                              newValue);
}

bool VTGenModelUpdateNotification::init(std::string_view name, engine::RefObject* sender) {
    return init(name, sender, kNoCell, nullptr, nullptr);
}

bool VTGenModelUpdateNotification::init(std::string_view name, engine::RefObject* sender,
                                        int cellIndex, engine::RefObject* oldValue,
                                        engine::RefObject* newValue) {
    // newObject hands over a reference that the caller owns, and adopt takes it over without
    // adding another.
    name_ =
        engine::RefPtr<engine::StringObject>::adopt(engine::newObject<engine::StringObject>(name));
    sender_.reset(sender);
    cellIndex_ = cellIndex;
    oldValue_.reset(oldValue);
    newValue_.reset(newValue);
    return true;
}
