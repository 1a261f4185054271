// An image node showing a text rasterised with a FontSpec; changing the text or the font renders
// it again. Its content size is the text's box.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/FontSpec.h"
#include "engine/scene/ImageNode.h"

namespace engine {

class TextLabel : public ImageNode {
public:
    static TextLabel* create(std::string_view text, const std::string& fontName, float fontSize);
    static TextLabel* create(std::string_view text, const std::string& fontName, float fontSize,
                             const Size& dimensions, TextAlignment alignment,
                             VerticalTextAlignment verticalAlignment);
    static TextLabel* create(std::string_view text, const FontSpec& font);

    using ImageNode::init;
    bool init(std::string_view text, const FontSpec& font);

    const std::string& getString() const { return text_; }
    void setString(std::string_view text);
    const FontSpec& getFontSpec() const { return font_; }
    void setFontSpec(const FontSpec& font);
    void setFontFillColor(const Color3B& color);

private:
    void render();

    std::string text_;
    FontSpec font_;
};

}  // namespace engine
