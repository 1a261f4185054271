// Input and window events of a WindowSurface, in window points with the origin at the top left.
#pragma once

#include <string>

namespace engine {

struct WindowEvent {
    enum class Kind {
        Quit,
        MouseDown,
        MouseMove,
        MouseUp,
        Wheel,
        Key,
        Resized,
        FocusLost,
        FocusGained,
        // The window must be drawn again (uncovered, restored).
        Exposed
    };
    enum class Button { None, Left, Middle, Right };

    Kind kind = Kind::Quit;
    Button button = Button::None;
    // Mouse position, or the new size for Resized.
    float x = 0;
    float y = 0;
    // Wheel steps, positive away from the user.
    float wheel = 0;
    // The key's name ("Z", "Escape", "F1"...) and the modifiers held with it.
    std::string key;
    bool control = false;
    bool shift = false;
};

}  // namespace engine
