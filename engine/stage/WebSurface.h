// A canvas of the page with a WebGL 1 context, through emscripten's html5 API. The frame is the
// canvas's drawing buffer in device pixels: its size on the page times the device pixel ratio.
// The browser shows what was drawn when the frame's callback returns, so there is no swap.
#pragma once

#include <emscripten/html5.h>

#include <memory>
#include <string>

#include "engine/stage/GlSurface.h"

namespace engine {

class WebSurface : public GlSurface {
public:
    // Null (and the reason logged) when the canvas has no WebGL to give. The selector names the
    // canvas as the html5 API takes it ("#board").
    static std::unique_ptr<WebSurface> create(const std::string& canvasSelector);
    ~WebSurface() override;

    bool setFrameSize(const Size& size) override;
    bool isReady() const override { return context_ > 0; }
    bool makeCurrent() override;
    void swapBuffers() override {}

    // The canvas's size on the page, in CSS pixels, and the device pixels per CSS pixel.
    Size getPageSize() const;
    float getDevicePixelRatio() const;
    // The page size in device pixels: the frame the canvas should have.
    Size getPixelSize() const;

private:
    explicit WebSurface(std::string selector) : selector_(std::move(selector)) {}
    bool open();

    std::string selector_;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
};

}  // namespace engine
