// Class-level services the system needs from the host and the platform: delayed calls, splitting
// and joining of space-separated lists, the family name and the per-puzzle data folder, device
// facts, toasts and localised strings.
#pragma once

#include <string_view>

#include "engine/base/ObjectArray.h"
#include "engine/base/StringObject.h"

class VTAppUtils {
public:
    VTAppUtils() = delete;

    // Cuts at every separator character and drops the empty pieces.
    static engine::ObjectArray* stringComponentsSeparatedByString(std::string_view text,
                                                                  char separator);
    static engine::ObjectArray* stringComponentsSeparatedByString(const engine::StringObject* text,
                                                                  char separator);
    // Strings give their text and integers their decimal value; null or empty gives "".
    static engine::StringObject* arrayComponentsJoinedByString(const engine::ObjectArray* array,
                                                               std::string_view separator);
};
