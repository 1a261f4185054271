// Where a text sits in its box, across and down: shared by the text rasteriser and the host's
// text pictures.
#pragma once

namespace engine {

enum class TextAlignment { Left, Center, Right };
enum class VerticalTextAlignment { Top, Center, Bottom };

}  // namespace engine
