/*
 * Keeps the colour of every cell as a texel in one or more tile pictures and draws each tile as a
 * textured quad. The picture is the record that colours are read from, and the texture is its copy
 * on the GPU, so every change writes the picture first and then uploads it. Tiles are stored row
 * by row, which is the order tileOf counts on.
 */
#include "product/gui/VTRgnCellFillsNode.h"

#include <algorithm>

#include "engine/render/BlendFunc.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/TextureRegistry.h"

using engine::Color3B;
using engine::Image;
using engine::Pixel;
using engine::Texture;

namespace {

constexpr uint8_t kOpaque = 255;
// A pixel whose middle lies on the edge between two cells belongs to the cell right of or below
// the edge, as it would to that cell's own quad: sampling is moved that way by a hair, in texels.
constexpr float kTieBias = 1e-4f;

// Full alpha makes the colour its own premultiplied form, as the blend in draw expects.
Pixel pixelOf(const Color3B& color) {
    return {color.r, color.g, color.b, kOpaque};
}

}  // namespace

VTRgnCellFillsNode* VTRgnCellFillsNode::create(int rows, int cols, float cellSize) {
    return engine::createObject<VTRgnCellFillsNode>(rows, cols, cellSize);
}

bool VTRgnCellFillsNode::init(int rows, int cols, float cellSize) {
    if (!VTRgnGridLayerNode::init(rows, cols, cellSize)) {
        return false;
    }
    tileSide_ = Texture::getMaxTextureSize();
    // A side of zero would divide by zero below and leave the tile loops without a step forward.
    if (tileSide_ <= 0) {
        return false;
    }
    // Rounds up so that a partial last tile counts: 5000 columns with a side of 2048 give 7047 /
    // 2048 = 3 tiles, the last 904 columns wide.
    tilesAcross_ = (cols + tileSide_ - 1) / tileSide_;
    for (int row = 0; row < rows; row += tileSide_) {
        for (int col = 0; col < cols; col += tileSide_) {
            // Tiles at the right and bottom edges are cut to the cells that remain.
            if (!addTile(row, col, std::min(tileSide_, rows - row),
                         std::min(tileSide_, cols - col))) {
                return false;
            }
        }
    }
    return true;
}

// The tile's picture is registered with its texture, which a new GL context then rebuilds from
// it as it stands.
bool VTRgnCellFillsNode::addTile(int firstRow, int firstCol, int rows, int cols) {
    // Four bytes per texel, all 255, make each cell start as opaque white.
    const std::vector<uint8_t> white(static_cast<size_t>(rows) * static_cast<size_t>(cols) * 4,
                                     kOpaque);
    engine::RefPtr<Image> picture(Image::createWithRawData(white.data(), cols, rows, true));
    engine::RefPtr<Texture> texture(picture ? Texture::createWithImage(picture.get()) : nullptr);
    if (!texture) {
        return false;
    }
    // Nearest sampling keeps cell edges sharp; smoothing would mix the colours of neighbouring
    // cells.
    texture->setAliasTexParameters();
    engine::TextureRegistry::shared().registerImage(texture.get(), picture.get());
    // Rows count downwards while y grows upwards, so the tile's bottom-left corner is the origin
    // of its last row's first cell.
    const engine::Rect area(cellRect(firstRow + rows - 1, firstCol).origin,
                            engine::Size(static_cast<float>(cols) * getCellSize(),
                                         static_cast<float>(rows) * getCellSize()));
    // Texture coordinates run from 0 to 1 over the whole tile, so a distance in texels is divided
    // by the tile's size: with 20 columns, 1e-4 becomes 5e-6.
    const float du = kTieBias / static_cast<float>(cols);
    const float dv = kTieBias / static_cast<float>(rows);
    engine::SpriteQuad quad;
    // The bottom corners take v near 1 and the top ones v near 0, which puts the picture's first
    // row at the top of the tile.
    quad.bottomLeft = {area.getMinX(), area.getMinY(), du, 1 - dv};
    quad.bottomRight = {area.getMaxX(), area.getMinY(), 1 + du, 1 - dv};
    quad.topLeft = {area.getMinX(), area.getMaxY(), du, -dv};
    quad.topRight = {area.getMaxX(), area.getMaxY(), 1 + du, -dv};
    tiles_.push_back({firstRow, firstCol, picture, texture, quad});
    return true;
}

const VTRgnCellFillsNode::Tile& VTRgnCellFillsNode::tileOf(int row, int col) const {
    // With a side of 2048 and 3 tiles across, row 2100 and column 4500 give 1 * 3 + 2, the sixth
    // tile. The cell must lie inside the grid, as nothing is checked here.
    return tiles_[static_cast<size_t>((row / tileSide_) * tilesAcross_ + col / tileSide_)];
}

Color3B VTRgnCellFillsNode::getCellColor(int index) const {
    if (!isCellIndex(index)) {
        return Color3B::white();
    }
    const int row = index / getColsCount();
    const int col = index % getColsCount();
    const Tile& tile = tileOf(row, col);
    const Pixel texel = tile.picture->getPixel(col - tile.firstCol, row - tile.firstRow);
    return Color3B(texel.r, texel.g, texel.b);
}

void VTRgnCellFillsNode::setCellColor(int index, const Color3B& color) {
    // An unchanged colour costs neither an upload nor a redraw.
    if (!isCellIndex(index) || getCellColor(index) == color) {
        return;
    }
    const int row = index / getColsCount();
    const int col = index % getColsCount();
    const Tile& tile = tileOf(row, col);
    tile.picture->setPixel(col - tile.firstCol, row - tile.firstRow, pixelOf(color));
    // Takes the new colour from the picture, so it has to follow setPixel; only the one texel is
    // uploaded.
    tile.texture->updatePixels(*tile.picture, col - tile.firstCol, row - tile.firstRow, 1, 1);
    setNeedsRedrawInRect(cellRect(index));
}

// Asks for each cell's colour once, tile by tile, so on a board of several tiles the indices do
// not arrive in ascending order. Each tile is uploaded once, after all its texels are set.
void VTRgnCellFillsNode::setCellColors(const std::function<Color3B(int index)>& colorOf) {
    for (const Tile& tile : tiles_) {
        Image& picture = *tile.picture;
        for (int y = 0; y < picture.getHeight(); ++y) {
            for (int x = 0; x < picture.getWidth(); ++x) {
                const int index = (tile.firstRow + y) * getColsCount() + tile.firstCol + x;
                picture.setPixel(x, y, pixelOf(colorOf(index)));
            }
        }
        tile.texture->updatePixels(picture, 0, 0, picture.getWidth(), picture.getHeight());
    }
    setNeedsRedraw();
}

void VTRgnCellFillsNode::draw() {
    engine::QuadRenderer& renderer = engine::QuadRenderer::shared();
    for (const Tile& tile : tiles_) {
        renderer.addQuad(tile.quad);
        // Each tile has its own texture, so its quad must be flushed before the next tile's is
        // added.
        renderer.flush(tile.texture.get(), engine::BlendFunc::premultiplied());
    }
}
