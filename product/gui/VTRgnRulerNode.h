// One of the region board's rulers: an optional outline, three solid blocks, an optional
// translucent band between the second and third block with a gap where the other ruler crosses,
// and up to two number labels in a box at the ruler's end. Touches count within a minimum
// thickness around the ruler and on the number box while the first number shows.
#pragma once

#include <array>

#include "engine/base/Color3B.h"
#include "engine/base/ObjectDictionary.h"
#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"
#include "product/gui/VTRgnCropNode.h"

class VTRgnRulerNode : public VTRgnCropNode {
public:
    // Tags of the two number labels.
    static constexpr int kFirstLabelTag = 1;
    static constexpr int kSecondLabelTag = 2;
    // An intersection beyond this removes the band's gap.
    static constexpr float kNoIntersection = 100000000;

    static VTRgnRulerNode* create();
    static VTRgnRulerNode* create(const engine::Rect& frame, const engine::Color3B& color,
                                  const engine::Rect& block1, const engine::Rect& block2,
                                  const engine::Rect& block3, const engine::Rect& numberBox,
                                  int numberCount);

    // Zero geometry; the ruler's colour is the node's colour (white until set).
    bool init() override;
    // Leaves the content size zero until the next setFrame. numberCount is how many labels the
    // layout places (the board's clues per line).
    virtual bool init(const engine::Rect& frame, const engine::Color3B& color,
                      const engine::Rect& block1, const engine::Rect& block2,
                      const engine::Rect& block3, const engine::Rect& numberBox, int numberCount);

    virtual bool getDrawFrame() const { return drawFrame_; }
    virtual void setDrawFrame(bool draw) { changeLook(drawFrame_, draw); }
    virtual bool getFillFrame() const { return fillFrame_; }
    virtual void setFillFrame(bool fill) { changeLook(fillFrame_, fill); }

    void setFrame(const engine::Rect& frame, const engine::Rect& block1, const engine::Rect& block2,
                  const engine::Rect& block3, const engine::Rect& numberBox);
    // Shows a number in the first label (in the box) or the second (one box further along).
    void setNumber(int number, float scale, const engine::Color3B& color, bool visible);
    void setNumber2(int number, float scale, const engine::Color3B& color, bool visible);
    // Cuts a gap into the band around x, where the other ruler crosses.
    void setRulersIntersection(float x);

    void draw() override;
    bool hitTestWithWorldPos(const engine::Point& worldPoint) const override;

private:
    using Corners = std::array<engine::Point, 4>;
    // What a label shows; −1 before the first number.
    struct NumberLabel {
        int tag;
        int number = -1;
        engine::Color3B color = engine::Color3B::white();
    };

    void setUpEmpty();
    void buildBand(const engine::Rect& block2, const engine::Rect& block3);
    void showNumber(NumberLabel& label, int number, float scale, const engine::Color3B& color,
                    bool visible);
    engine::Texture* labelTexture(int number, float scale);
    // Where a label goes: the box's middle plus offset, one box further along for the second.
    engine::Point labelPosition(int tag, const engine::Point& offset) const;
    engine::Point numberOffset(float scale) const;
    void placeLabels();

    bool drawFrame_ = false;
    bool fillFrame_ = false;
    NumberLabel first_{kFirstLabelTag};
    NumberLabel second_{kSecondLabelTag};
    int numberCount_ = 0;
    engine::Rect numberBox_;
    bool isVertical_ = false;
    Corners frameCorners_{};
    std::array<Corners, 3> blockCorners_{};
    // Two quadrilaterals; the second has no area until a gap splits the band.
    std::array<engine::Point, 8> band_{};
    std::array<engine::Point, 8> savedBand_{};
    Corners numberBoxCorners_{};
    engine::RefPtr<engine::ObjectDictionary> labelTextures_;
};
