// The fill of every cell of the grid: a picture of one texel per cell, drawn with nearest
// sampling as one quad over the grid, so that the grid costs the same to draw and to keep at any
// size. A board wider or taller than the driver's largest texture is cut into tiles of pictures.
// A cell's change rewrites its texel and redraws its square alone.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/Color3B.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteQuad.h"
#include "engine/render/Texture.h"
#include "product/gui/VTRgnGridLayerNode.h"

class VTRgnCellFillsNode : public VTRgnGridLayerNode {
public:
    // Every cell white; null when the pictures cannot be made.
    static VTRgnCellFillsNode* create(int rows, int cols, float cellSize);

    bool init(int rows, int cols, float cellSize) override;

    // White outside the grid.
    engine::Color3B getCellColor(int index) const;
    void setCellColor(int index, const engine::Color3B& color);
    // Every cell at once, from the colour of its index.
    void setCellColors(const std::function<engine::Color3B(int index)>& colorOf);

    void draw() override;

private:
    // The cells from a first row and column, one texel each, and the quad over them.
    struct Tile {
        int firstRow;
        int firstCol;
        engine::RefPtr<engine::Image> picture;
        engine::RefPtr<engine::Texture> texture;
        engine::SpriteQuad quad;
    };

    bool addTile(int firstRow, int firstCol, int rows, int cols);
    const Tile& tileOf(int row, int col) const;

    // Tiles of at most this many cells a side.
    int tileSide_ = 0;
    int tilesAcross_ = 0;
    std::vector<Tile> tiles_;
};
