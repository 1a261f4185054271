// Class-level services the system needs from the host and the platform: delayed calls, splitting
// and joining of space-separated lists, the family name and the per-puzzle data folder, device
// facts, toasts and localised strings.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/ObjectArray.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/base/StringObject.h"

class VTAppUtils {
public:
    VTAppUtils() = delete;

    // Calls the target's method after delay seconds on the engine's thread. A tag other than 0
    // lets cancelPerformSelector take the call back. The target (and the object) stay alive until
    // the call has been made or cancelled.
    template <class T>
    static void performSelector(T* target, void (T::*selector)(), float delay, int tag) {
        engine::RefPtr<T> held(target);
        runDelayed([held, selector] { (held.get()->*selector)(); }, delay, tag);
    }
    template <class T>
    static void performSelector(T* target, void (T::*selector)(engine::RefObject*), float delay,
                                engine::RefObject* object, int tag) {
        engine::RefPtr<T> held(target);
        engine::RefPtr<engine::RefObject> argument(object);
        runDelayed([held, selector, argument] { (held.get()->*selector)(argument.get()); }, delay,
                   tag);
    }
    static void cancelPerformSelector(int tag);
    // Takes back every pending call (the application is going away).
    static void cancelAllPerformSelectors();

    // Cuts at every separator character and drops the empty pieces.
    static engine::ObjectArray* stringComponentsSeparatedByString(std::string_view text,
                                                                  char separator);
    static engine::ObjectArray* stringComponentsSeparatedByString(const engine::StringObject* text,
                                                                  char separator);
    // Strings give their text and integers their decimal value; null or empty gives "".
    static engine::StringObject* arrayComponentsJoinedByString(const engine::ObjectArray* array,
                                                               std::string_view separator);

    // The product's family name, fetched from the host once; null while the host has none.
    static engine::StringObject* getFamilyName();
    // The tag of every log line of the system: the family name, or "" without one.
    static const char* getLogTag();
    // The folder of one puzzle's files; null for an identifier that could name another folder.
    static engine::StringObject* getDataDir(std::string_view puzzleId);
    // At least two characters, nothing that reaches outside its folder ('/', '\', NUL, ".."),
    // and short enough for a folder name.
    static bool isSafePuzzleId(std::string_view puzzleId);
    // Why the identifier cannot name a puzzle's folder, as the end of a sentence; nothing when it
    // can.
    static std::optional<std::string> puzzleIdFault(std::string_view puzzleId);

    static bool isDeviceTablet();
    static float getDeviceDensity();
    // Portrait terms: the width is the smaller side.
    static engine::Size getDeviceSize();
    static void toastMessage(std::string_view text);
    static engine::StringObject* getLocalizedString(std::string_view key);
    static engine::StringObject* getLocalizedString(std::string_view key, std::string_view comment);
    // The host's translation of the key; nothing when it has none (a host without one answers
    // with the key itself, or with nothing).
    static std::optional<std::string> getTranslation(std::string_view key);
    static long getFreeSystemMemory();
    static long getTotalSystemMemory();

private:
    static void runDelayed(std::function<void()> call, float delay, int tag);
};
