/*
 * Makes a WebGL 1 context on the canvas a selector names and sizes its drawing buffer. open()
 * creates the context, resets the shared GlState, then fits the frame to the canvas and makes the
 * context current; a failure in any of these makes create() return null. After that the frame size
 * changes only through setFrameSize(), so a page resize has to be passed on by the caller.
 */
#include "engine/stage/WebSurface.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/GlState.h"

namespace engine {

std::unique_ptr<WebSurface> WebSurface::create(const std::string& canvasSelector) {
    std::unique_ptr<WebSurface> surface(new WebSurface(canvasSelector));
    if (!surface->open()) {
        return nullptr;
    }
    return surface;
}

bool WebSurface::open() {
    EmscriptenWebGLContextAttributes attributes;
    // Fills in emscripten's defaults, which stay for the attributes not set below.
    emscripten_webgl_init_context_attributes(&attributes);
    // As the other surfaces: an opaque frame without depth, stencil or multisampling.
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.majorVersion = 1;
    attributes.minorVersion = 0;
    context_ = emscripten_webgl_create_context(selector_.c_str(), &attributes);
    if (context_ <= 0) {
        log(LogPriority::Error, "engine", "web surface: no WebGL context on %s (%d)",
            selector_.c_str(), static_cast<int>(context_));
        // A failure may be a negative code; 0 keeps the destructor from destroying a context that
        // was never made.
        context_ = 0;
        return false;
    }
    GlState::shared().contextLost();
    // A canvas that takes no room on the page measures 0 x 0, which setFrameSize() refuses.
    return setFrameSize(getPixelSize()) && makeCurrent();
}

WebSurface::~WebSurface() {
    if (context_) {
        emscripten_webgl_destroy_context(context_);
        GlState::shared().contextLost();
    }
}

Size WebSurface::getPageSize() const {
    double width = 0;
    double height = 0;
    emscripten_get_element_css_size(selector_.c_str(), &width, &height);
    return Size(static_cast<float>(width), static_cast<float>(height));
}

float WebSurface::getDevicePixelRatio() const {
    return static_cast<float>(emscripten_get_device_pixel_ratio());
}

// Rounded because a drawing buffer has whole pixels: 333 CSS pixels at a ratio of 1.5 are 499.5,
// so 500.
Size WebSurface::getPixelSize() const {
    const Size page = getPageSize();
    const float ratio = getDevicePixelRatio();
    return Size(std::round(page.width * ratio), std::round(page.height * ratio));
}

bool WebSurface::setFrameSize(const Size& size) {
    if (size.width < 1 || size.height < 1) {
        log(LogPriority::Error, "engine", "frame size %g x %g refused", size.width, size.height);
        return false;
    }
    // Sets the drawing buffer, not the CSS size, and clears what was drawn. The casts cut
    // fractions off, so whole sizes such as those of getPixelSize() fit best.
    const EMSCRIPTEN_RESULT result = emscripten_set_canvas_element_size(
        selector_.c_str(), static_cast<int>(size.width), static_cast<int>(size.height));
    if (result != EMSCRIPTEN_RESULT_SUCCESS) {
        log(LogPriority::Error, "engine", "web surface: the canvas cannot be %g x %g (%d)",
            size.width, size.height, static_cast<int>(result));
        return false;
    }
    frameSize_ = size;
    return true;
}

bool WebSurface::makeCurrent() {
    return isReady() &&
           emscripten_webgl_make_context_current(context_) == EMSCRIPTEN_RESULT_SUCCESS;
}

}  // namespace engine
