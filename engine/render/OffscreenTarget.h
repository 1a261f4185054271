// Rendering into a texture: between begin and end everything drawn lands in the target's
// texture, whose coordinates run from (0, 0) at the bottom-left to its size in points.
#pragma once

#include <GLES2/gl2.h>

#include "engine/base/Color4F.h"
#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"
#include "engine/render/Matrix4.h"
#include "engine/render/Texture.h"

namespace engine {

class OffscreenTarget : public RefObject {
public:
    // Width and height in points; the pixels are RGBA8. Null (and logged) when the driver
    // cannot render into a texture of that size.
    static OffscreenTarget* create(int width, int height);
    // The same in pixels.
    static OffscreenTarget* createWithPixels(int pixelsWide, int pixelsHigh);
    ~OffscreenTarget() override;

    bool init(int width, int height);
    bool initWithPixels(int pixelsWide, int pixelsHigh);

    void begin();
    // Draws into the target as into the viewport, whose size the target has: the projection and
    // the modelview stay, and what is drawn lands in the texel of the pixel it would have covered.
    // False when it cannot be bound.
    bool beginInPlace();
    void beginWithClear(const Color4F& color);
    void clear(const Color4F& color);
    void end();

    Texture* getTexture() const { return texture_.get(); }
    // What was drawn, as a top-down picture (autoreleased).
    Image* getImage();

private:
    bool attach();
    bool bind();

    RefPtr<Texture> texture_;
    GLuint framebuffer_ = 0;
    unsigned generation_ = 0;
    bool drawing_ = false;
    bool inPlace_ = false;
    GLint previousFramebuffer_ = 0;
    GLint previousViewport_[4] = {0, 0, 0, 0};
    Rect previousStateViewport_;
    Matrix4 previousProjection_;
};

}  // namespace engine
