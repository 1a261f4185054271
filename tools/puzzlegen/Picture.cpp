/*
 * Builds pictures either from rows of digits or by painting filled ellipses at places drawn from a
 * seed. Both ways start from an all-background grid and write cells through set(), which checks no
 * bounds, so each keeps its coordinates on the board itself.
 */
#include "tools/puzzlegen/Picture.h"

#include <algorithm>

#include "tools/puzzlegen/SeededRandom.h"

namespace {

// One blob for about this many cells, each at most a fifth of the board across.
constexpr int kCellsPerBlob = 30;
constexpr int kBlobSpanDivisor = 5;

// Tests the ellipse equation multiplied out, so no division rounds. With radii 2 and 1 the limit
// is 4: two cells sideways gives 4 and is painted, one cell diagonally gives 5 and is not. The
// products need 64 bits, as radii of 250 already pass the 32-bit range.
void paintEllipse(Picture& picture, int centreColumn, int centreRow, int64_t radiusX,
                  int64_t radiusY, int color) {
    const int64_t limit = radiusX * radiusX * radiusY * radiusY;
    // Clipping to the board lets a blob's centre lie near an edge.
    for (int row = std::max(0, centreRow - static_cast<int>(radiusY));
         row <= std::min(picture.getHeight() - 1, centreRow + static_cast<int>(radiusY)); ++row) {
        for (int column = std::max(0, centreColumn - static_cast<int>(radiusX));
             column <= std::min(picture.getWidth() - 1, centreColumn + static_cast<int>(radiusX));
             ++column) {
            const int64_t dx = column - centreColumn;
            const int64_t dy = row - centreRow;
            if (dx * dx * radiusY * radiusY + dy * dy * radiusX * radiusX <= limit) {
                picture.set(column, row, color);
            }
        }
    }
}

}  // namespace

Picture::Picture(int width, int height)
    : width_(width),
      height_(height),
      cells_(static_cast<size_t>(width) * static_cast<size_t>(height), 0) {}

std::optional<Picture> Picture::fromRows(const std::vector<std::string>& rows, std::string& error) {
    if (rows.empty() || rows.front().empty()) {
        error = "the picture has no rows";
        return std::nullopt;
    }
    // The first row sets the width that the others must match.
    Picture picture(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int row = 0; row < picture.height_; ++row) {
        const std::string& text = rows[static_cast<size_t>(row)];
        if (static_cast<int>(text.size()) != picture.width_) {
            error = "picture row " + std::to_string(row) + " is not " +
                    std::to_string(picture.width_) + " cells long";
            return std::nullopt;
        }
        for (int column = 0; column < picture.width_; ++column) {
            const char cell = text[static_cast<size_t>(column)];
            if (cell < '0' || cell > '9') {
                error = "picture row " + std::to_string(row) + " holds '" + cell +
                        "', not a palette index";
                return std::nullopt;
            }
            picture.set(column, row, cell - '0');
        }
    }
    return picture;
}

Picture Picture::random(int width, int height, int colors, uint64_t seed) {
    Picture picture(width, height);
    // With fewer than two colours there is nothing to paint with, and the colour draw below would
    // have an empty range.
    if (colors < 2 || width <= 0 || height <= 0) {
        return picture;
    }
    SeededRandom random(seed);
    // A 20 by 15 board gets 300 / 30 = 10 blobs; a 5 by 5 board would get 0 and is raised to 1.
    const int blobs = std::max(1, width * height / kCellsPerBlob);
    const int spanX = std::max(1, width / kBlobSpanDivisor);
    const int spanY = std::max(1, height / kBlobSpanDivisor);
    for (int blob = 0; blob < blobs; ++blob) {
        // The order of the draws is part of what a seed means: swapping two of them changes the
        // picture.
        const int column = random.below(width);
        const int row = random.below(height);
        const int radiusX = 1 + random.below(spanX);
        const int radiusY = 1 + random.below(spanY);
        paintEllipse(picture, column, row, radiusX, radiusY, 1 + random.below(colors - 1));
    }
    return picture;
}

int Picture::getColorCount() const {
    // An empty picture has no largest element to read, hence the separate 0.
    return cells_.empty() ? 0 : *std::max_element(cells_.begin(), cells_.end()) + 1;
}
