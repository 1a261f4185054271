/*
 * Plays the board from the keyboard: arrows move its precision cursor, Space and Enter tap the
 * cell under it. handle refuses other keys, has showCursor switch the cursor on if it is off, and
 * then acts on the board in the same call. showCursor does not touch the board; it goes through
 * the stored preference and a notice to the host.
 */
#include "apps/tessera/KeyboardCursor.h"

#include <optional>
#include <utility>

#include "apps/tessera/Banner.h"
#include "engine/core/UserDefaults.h"
#include "generic/app/HostBridge.h"
#include "product/gui/VTRgnGuiBoard.h"

namespace {

constexpr int kLongStep = 5;
constexpr const char* kPrecisionCursorKey = "Settings-PrecisionCursor";
constexpr const char* kCursorShown = "Square cursor on: the arrows move it, Space paints (P: off)";

// Columns right and rows down for an arrow key.
std::optional<std::pair<int, int>> arrowStep(const std::string& key) {
    if (key == "Left") {
        return std::make_pair(-1, 0);
    }
    if (key == "Right") {
        return std::make_pair(1, 0);
    }
    if (key == "Up") {
        return std::make_pair(0, -1);
    }
    if (key == "Down") {
        return std::make_pair(0, 1);
    }
    return std::nullopt;
}

bool isTapKey(const std::string& key) {
    return key == "Space" || key == "Return" || key == "Keypad Enter";
}

}  // namespace

bool KeyboardCursor::handle(const engine::WindowEvent& key, VTRgnGuiBoard* board) {
    const auto step = arrowStep(key.key);
    if (!step && !isTapKey(key.key)) {
        return false;
    }
    if (!board) {
        return true;
    }
    // The key that turns the cursor on also moves or taps, so no press is lost.
    if (!board->getPrecisionCursor()) {
        showCursor();
    }
    if (step) {
        // Left with Shift gives -1 * 5 columns and 0 rows; a tap ignores Shift.
        const int length = key.shift ? kLongStep : 1;
        board->moveCursorBy(step->first * length, step->second * length);
    } else {
        board->tapCursorCell();
    }
    return true;
}

// As the P key does, so that the preference and the board agree.
void KeyboardCursor::showCursor() {
    engine::UserDefaults& defaults = engine::UserDefaults::shared();
    // Stored and flushed before the host is told, so that whoever reads the preference on that
    // notice finds the new value.
    defaults.setBoolForKey(kPrecisionCursorKey, true);
    defaults.flush();
    HostBridge::nativeSettingsChanged();
    banner_.show(kCursorShown);
}
