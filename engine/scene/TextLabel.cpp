/*
 * Turns a string and a font description into the texture that the image node shows. The create
 * overloads gather loose font arguments into one FontSpec; init and the setters then store the new
 * values before calling render, which takes its input from those fields alone.
 */
#include "engine/scene/TextLabel.h"

namespace engine {

namespace {

FontSpec makeFont(const std::string& fontName, float fontSize, const Size& dimensions,
                  TextAlignment alignment, VerticalTextAlignment verticalAlignment) {
    FontSpec font;
    font.fontName = fontName;
    // The cast drops the fraction: a size of 18.9 becomes 18.
    font.fontSize = static_cast<int>(fontSize);
    font.dimensions = dimensions;
    font.alignment = alignment;
    font.verticalAlignment = verticalAlignment;
    return font;
}

}  // namespace

TextLabel* TextLabel::create(std::string_view text, const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, Size(), TextAlignment::Center,
                  VerticalTextAlignment::Top);
}

TextLabel* TextLabel::create(std::string_view text, const std::string& fontName, float fontSize,
                             const Size& dimensions, TextAlignment alignment,
                             VerticalTextAlignment verticalAlignment) {
    return create(text, makeFont(fontName, fontSize, dimensions, alignment, verticalAlignment));
}

TextLabel* TextLabel::create(std::string_view text, const FontSpec& font) {
    return createObject<TextLabel>(text, font);
}

bool TextLabel::init(std::string_view text, const FontSpec& font) {
    if (!ImageNode::init()) {
        return false;
    }
    // Copied out of the view, so the caller's characters need to last only for this call.
    text_ = std::string(text);
    font_ = font;
    render();
    return true;
}

void TextLabel::setString(std::string_view text) {
    // Checked before anything is stored, so a caller may set the same text every frame without
    // causing a render.
    if (text == text_) {
        return;
    }
    text_ = std::string(text);
    render();
}

// Renders on every call, even for an equal font. Changing several font fields through one call
// costs a single render.
void TextLabel::setFontSpec(const FontSpec& font) {
    font_ = font;
    render();
}

void TextLabel::setFontFillColor(const Color3B& color) {
    if (color == font_.fillColor) {
        return;
    }
    font_.fillColor = color;
    render();
}

// A text that cannot be rendered (its font is missing, logged) leaves the label empty, so
// callers can still place it.
void TextLabel::render() {
    setTexture(Texture::createWithText(text_, font_));
}

}  // namespace engine
