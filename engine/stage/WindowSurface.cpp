/*
 * Opens an SDL window with a GL ES 2 context and turns SDL's events into WindowEvents. If a step
 * of open() fails, create() returns null and the destructor gives up whatever was made so far. The
 * host takes input through waitEvents() or pollEvents(), and both empty SDL's queue. A size change
 * met there updates frameSize_ before the events are returned, so a handler of Resized already
 * sees the new frame size.
 */
#include "engine/stage/WindowSurface.h"

#include <SDL.h>

#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/render/GlState.h"

namespace engine {

namespace {

// Has to follow the failed call directly, since SDL_GetError() gives the latest error's text.
bool fail(const char* step) {
    log(LogPriority::Error, "engine", "window: %s failed: %s", step, SDL_GetError());
    return false;
}

// Extra buttons become None, and so does 0, which stands for no button in motion and wheel events.
WindowEvent::Button buttonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return WindowEvent::Button::Left;
        case SDL_BUTTON_MIDDLE:
            return WindowEvent::Button::Middle;
        case SDL_BUTTON_RIGHT:
            return WindowEvent::Button::Right;
        default:
            return WindowEvent::Button::None;
    }
}

WindowEvent mouseEvent(WindowEvent::Kind kind, Uint8 button, int x, int y) {
    WindowEvent event;
    event.kind = kind;
    event.button = buttonOf(button);
    event.x = static_cast<float>(x);
    event.y = static_cast<float>(y);
    return event;
}

// The button a drag moves with; the right one wins (it pans).
Uint8 draggingButton(Uint32 state) {
    if (state & SDL_BUTTON_RMASK) {
        return SDL_BUTTON_RIGHT;
    }
    // A drag with the middle button alone counts as no button.
    return (state & SDL_BUTTON_LMASK) ? SDL_BUTTON_LEFT : 0;
}

// Empty for events that have no counterpart. Window events are not converted here, because a
// resize must also update the surface; pollEvents() handles them first.
std::optional<WindowEvent> toWindowEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            // A default WindowEvent is already of kind Quit.
            return WindowEvent{};
        case SDL_MOUSEBUTTONDOWN:
            return mouseEvent(WindowEvent::Kind::MouseDown, event.button.button, event.button.x,
                              event.button.y);
        case SDL_MOUSEBUTTONUP:
            return mouseEvent(WindowEvent::Kind::MouseUp, event.button.button, event.button.x,
                              event.button.y);
        case SDL_MOUSEMOTION:
            return mouseEvent(WindowEvent::Kind::MouseMove, draggingButton(event.motion.state),
                              event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL: {
            int x = 0;
            int y = 0;
            // The x and y of SDL's wheel event are scroll amounts, so the pointer's position is
            // asked for separately.
            SDL_GetMouseState(&x, &y);
            WindowEvent wheel = mouseEvent(WindowEvent::Kind::Wheel, 0, x, y);
            // Keeps fractions of a step, which touchpads and fine wheels send.
            wheel.wheel = event.wheel.preciseY;
            return wheel;
        }
        // A held key sends this event repeatedly, and each repeat is passed on as another Key.
        case SDL_KEYDOWN: {
            WindowEvent key;
            key.kind = WindowEvent::Kind::Key;
            // Copied into the string at once, as SDL's name is good only until the next such call.
            key.key = SDL_GetKeyName(event.key.keysym.sym);
            // Each mask covers the left and the right key.
            key.control = (event.key.keysym.mod & KMOD_CTRL) != 0;
            key.shift = (event.key.keysym.mod & KMOD_SHIFT) != 0;
            return key;
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

std::unique_ptr<WindowSurface> WindowSurface::create(const std::string& title,
                                                     const Size& frameSize) {
    std::unique_ptr<WindowSurface> surface(new WindowSurface());
    if (!surface->open(title, frameSize)) {
        return nullptr;
    }
    return surface;
}

bool WindowSurface::open(const std::string& title, const Size& frameSize) {
    // Makes SDL use EGL instead of GLX on X11; it must be set before the video subsystem starts.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return fail("SDL_InitSubSystem");
    }
    // Attributes apply to windows and contexts made afterwards, so they come before
    // SDL_CreateWindow().
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                               static_cast<int>(std::lround(frameSize.width)),
                               static_cast<int>(std::lround(frameSize.height)),
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!window_) {
        return fail("SDL_CreateWindow");
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        return fail("SDL_GL_CreateContext");
    }
    // The new context is current and starts with GL's defaults, so state cached for an earlier one
    // no longer holds.
    GlState::shared().contextLost();
    // Swaps wait for the display's refresh. A driver that refuses this does not make open() fail.
    SDL_GL_SetSwapInterval(1);
    // The drawable is measured because the window may not get exactly the size asked for.
    updateFrameSize();
    return true;
}

WindowSurface::~WindowSurface() {
    // The context goes before its window; after a failed open() either may be null.
    if (context_) {
        SDL_GL_DeleteContext(context_);
        GlState::shared().contextLost();
    }
    if (window_) {
        SDL_DestroyWindow(window_);
    }
    // Shuts down every SDL subsystem in the process, so other users of SDL must be done by now.
    SDL_Quit();
}

void WindowSurface::updateFrameSize() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    frameSize_ = Size(static_cast<float>(width), static_cast<float>(height));
}

// The size kept is the one the drawable reports after the request, so read getFrameSize() for the
// actual result.
bool WindowSurface::setFrameSize(const Size& size) {
    if (size.width < 1 || size.height < 1) {
        log(LogPriority::Error, "engine", "frame size %g x %g refused", size.width, size.height);
        return false;
    }
    SDL_SetWindowSize(window_, static_cast<int>(std::lround(size.width)),
                      static_cast<int>(std::lround(size.height)));
    updateFrameSize();
    return true;
}

bool WindowSurface::makeCurrent() {
    return isReady() && SDL_GL_MakeCurrent(window_, context_) == 0;
}

void WindowSurface::swapBuffers() {
    if (isReady()) {
        SDL_GL_SwapWindow(window_);
    }
}

void WindowSurface::setTitle(const std::string& title) {
    if (window_) {
        SDL_SetWindowTitle(window_, title.c_str());
    }
}

std::vector<WindowEvent> WindowSurface::waitEvents(std::optional<double> seconds) {
    if (!seconds) {
        // Given null, SDL leaves the event in the queue, where pollEvents() then finds it.
        SDL_WaitEvent(nullptr);
    } else if (*seconds > 0) {
        // Rounded up: woken a little early, the caller would only wait again.
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(*seconds * 1000)));
    }
    return pollEvents();
}

std::vector<WindowEvent> WindowSurface::pollEvents() {
    std::vector<WindowEvent> events;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // SDL also sends this after SDL_SetWindowSize(), so a setFrameSize() that changes the
        // window leads to a Resized event as well.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            updateFrameSize();
            WindowEvent resized;
            resized.kind = WindowEvent::Kind::Resized;
            // The drawable's size just measured, not the numbers in SDL's event.
            resized.x = frameSize_.width;
            resized.y = frameSize_.height;
            events.push_back(resized);
        } else if (event.type == SDL_WINDOWEVENT &&
                   (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                    event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)) {
            WindowEvent focus;
            focus.kind = event.window.event == SDL_WINDOWEVENT_FOCUS_LOST
                             ? WindowEvent::Kind::FocusLost
                             : WindowEvent::Kind::FocusGained;
            events.push_back(focus);
        } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            WindowEvent exposed;
            exposed.kind = WindowEvent::Kind::Exposed;
            events.push_back(exposed);
        } else if (std::optional<WindowEvent> converted = toWindowEvent(event)) {
            // Whatever toWindowEvent() leaves empty, such as a key release, is dropped.
            events.push_back(*converted);
        }
    }
    return events;
}

}  // namespace engine
