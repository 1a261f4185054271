// A layer filled with one colour and opacity, drawn with its own blend function (straight alpha
// unless set otherwise); the blend function in force before it is restored after it draws.
#pragma once

#include "engine/render/BlendFunc.h"
#include "engine/scene/TouchLayer.h"

namespace engine {

class SolidColorLayer : public TouchLayer {
public:
    // The size of the window.
    static SolidColorLayer* create(const Color3B& color, uint8_t opacity);
    static SolidColorLayer* create(const Color3B& color, uint8_t opacity, const Size& size);

    bool init() override;
    bool init(const Color3B& color, uint8_t opacity, const Size& size);

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void draw() override;

private:
    BlendFunc blend_ = BlendFunc::straightAlpha();
};

}  // namespace engine
