// A desktop window with an OpenGL ES 2 context, through SDL2.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/stage/GlSurface.h"
#include "engine/stage/WindowEvent.h"

struct SDL_Window;

namespace engine {

class WindowSurface : public GlSurface {
public:
    // Null (and the reason logged) when there is no display or no GLES 2 context.
    static std::unique_ptr<WindowSurface> create(const std::string& title, const Size& frameSize);
    ~WindowSurface() override;

    bool setFrameSize(const Size& size) override;
    bool isReady() const override { return context_ != nullptr; }
    bool makeCurrent() override;
    void swapBuffers() override;

    // The events that arrived since the last call; a resize also updates the frame size.
    std::vector<WindowEvent> pollEvents();
    // As pollEvents, but first waits up to the seconds given (empty: as long as it takes) for an
    // event to come.
    std::vector<WindowEvent> waitEvents(std::optional<double> seconds);
    void setTitle(const std::string& title);

private:
    WindowSurface() = default;
    bool open(const std::string& title, const Size& frameSize);
    void updateFrameSize();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
