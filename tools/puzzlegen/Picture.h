// A picture to cut into a puzzle: rows of palette indices, 0 being the background.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Picture {
public:
    Picture() = default;
    // All background.
    Picture(int width, int height);

    // Rows of digits, all of one length; nothing (and `error` set) otherwise.
    static std::optional<Picture> fromRows(const std::vector<std::string>& rows,
                                           std::string& error);
    // Overlapping blobs of colours 1 to colors - 1 on the background: a board of any size that
    // looks drawn rather than random.
    static Picture random(int width, int height, int colors, uint64_t seed);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    int at(int column, int row) const { return cells_[index(column, row)]; }
    void set(int column, int row, int color) { cells_[index(column, row)] = color; }
    // The highest index used, plus one.
    int getColorCount() const;

private:
    size_t index(int column, int row) const {
        return static_cast<size_t>(row) * static_cast<size_t>(width_) + static_cast<size_t>(column);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<int> cells_;
};
