// The opaque white texel of the symbols image: the board tints it into pane backgrounds, and
// draws solid shapes of any colour with it through the sprite program, so that shapes of several
// colours go in one draw.
#pragma once

#include "engine/base/Color3B.h"
#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/render/SpriteQuad.h"
#include "engine/render/Texture.h"

namespace VTRgnWhiteTexel {

constexpr const char* kImage = "sym32.png";
// In points of the image.
constexpr engine::Rect kRect(2, 2, 1, 1);

// The symbols image's texture; null (and logged) when it cannot be loaded.
engine::Texture* texture();
// A corner of a solid shape: at the point, in the colour, opaque, sampling the texel's middle.
engine::SpriteVertex vertex(const engine::Point& point, const engine::Color3B& color,
                            const engine::Texture& texture);

}  // namespace VTRgnWhiteTexel
