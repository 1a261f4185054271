/*
 * Cuts a picture into one-colour regions and turns a puzzle description into XML text.
 * RegionCutter grows regions from shuffled start cells, folds stray single cells into neighbours
 * and hands its cell-to-region map to numberRegions, which gives the final ids and cell order. The
 * shorter writePuzzleFile makes that cut and passes it to the longer one, which also takes regions
 * cut elsewhere and writes the header before the data. Neither runs check(), so callers do that
 * first. Random draws come from seeds in the description, which makes their order part of the
 * result.
 */
#include "tools/puzzlegen/PuzzleGenerator.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <numeric>
#include <pugixml.hpp>
#include <sstream>
#include <unordered_map>

#include "tools/puzzlegen/SeededRandom.h"

namespace {

constexpr char kBuilderVersion[] = "tessera-puzzlegen 1";
constexpr int kFormatMajor = 1;
constexpr int kFormatMinor = 0;
constexpr uint32_t kMaxRgb = 0xffffff;
// How often each region size is aimed at, from 1 to 6 cells: mostly mid-sized regions.
constexpr std::array<int, PuzzleGenerator::kMaxRegionSize> kSizeWeights = {1, 3, 5, 5, 4, 3};
// Colours of generated palettes: the background first, then colours that tell apart well; a
// larger palette repeats them.
constexpr std::array<uint32_t, 8> kGeneratedPalette = {0xf4f1ea, 0x2e5c8a, 0xd8344a, 0x3f8f4f,
                                                       0xe0a030, 0x7a4fa0, 0x40a0b0, 0x8a5a30};

// A region being cut: its cells (as indexes) and the size it aimed at.
struct Cut {
    // The start cell comes first; the list is empty once the cut has been absorbed by another.
    std::vector<int> cells;
    // Kept after growing so that absorbStrays() can tell a wanted single cell from one that was
    // hemmed in.
    int target = 0;
};

// Cells are indexes, row * width + column. owner_ maps a cell to its cut and cuts_ maps a cut to
// its cells; assign() updates both. The picture is held by reference and must outlive the cutter.
class RegionCutter {
public:
    RegionCutter(const Picture& picture, uint64_t seed, int maxRegionSize)
        : picture_(picture),
          random_(seed),
          maxRegionSize_(maxRegionSize),
          width_(picture.getWidth()),
          owner_(static_cast<size_t>(picture.getWidth() * picture.getHeight()), -1) {}

    std::vector<PuzzleRegion> cut() {
        // The shuffle draws first, then each region draws its size and its growth. Changing this
        // order changes the puzzle that a given seed produces.
        for (int cell : shuffledCells()) {
            // grow() claims at least its start cell, so after this loop no cell is left at -1.
            if (owner_[static_cast<size_t>(cell)] < 0) {
                grow(cell, pickSize());
            }
        }
        // Has to follow the loop, because it uses the owner of every neighbour as an index into
        // cuts_.
        absorbStrays();
        // Cut indexes follow growth order and have gaps where strays were absorbed, so they are
        // replaced by reading-order ids here.
        return PuzzleGenerator::numberRegions(picture_, owner_);
    }

private:
    int colorOf(int cell) const { return picture_.at(cell % width_, cell / width_); }

    // The column tests stop a step from wrapping into another row: at width 5, cell 4 is the end
    // of row 0, and cell 5 starts row 1 without touching it.
    std::vector<int> neighbours(int cell) const {
        std::vector<int> found;
        const int column = cell % width_;
        const int row = cell / width_;
        if (column > 0)
            found.push_back(cell - 1);
        if (column + 1 < width_)
            found.push_back(cell + 1);
        if (row > 0)
            found.push_back(cell - width_);
        if (row + 1 < picture_.getHeight())
            found.push_back(cell + width_);
        return found;
    }

    // Fisher-Yates from the back, written out because std::shuffle may give a different order with
    // another standard library.
    std::vector<int> shuffledCells() {
        std::vector<int> cells(owner_.size());
        std::iota(cells.begin(), cells.end(), 0);
        for (size_t i = cells.size(); i > 1; --i) {
            std::swap(cells[i - 1], cells[static_cast<size_t>(random_.below(static_cast<int>(i)))]);
        }
        return cells;
    }

    // Walks the weights, which add up to 21. A pick of 7 loses 1, then 3, and the remaining 3 is
    // below the third weight 5, so the size is 3. Sizes over the limit become the limit: with a
    // limit of 3, 17 of the 21 picks give 3.
    int pickSize() {
        const int total = std::accumulate(kSizeWeights.begin(), kSizeWeights.end(), 0);
        int pick = random_.below(total);
        int size = 1;
        for (int weight : kSizeWeights) {
            if (pick < weight) {
                break;
            }
            pick -= weight;
            ++size;
        }
        return std::min(size, maxRegionSize_);
    }

    // Does not remove the cell from a cut that held it before; absorbStrays() clears that one
    // itself.
    void assign(int cell, int region) {
        owner_[static_cast<size_t>(cell)] = region;
        cuts_[static_cast<size_t>(region)].cells.push_back(cell);
    }

    bool isFreeLike(int cell, int color) const {
        return owner_[static_cast<size_t>(cell)] < 0 && colorOf(cell) == color;
    }

    // Grows a region from `start` by random free neighbours of its colour, up to `target` cells.
    void grow(int start, int target) {
        // Taken before the push, so it is the index of the new cut, which stays cuts_.back() for
        // the whole of grow().
        const int region = static_cast<int>(cuts_.size());
        cuts_.push_back(Cut{{}, target});
        const int color = colorOf(start);
        assign(start, region);
        // May hold taken cells, cells of other colours and duplicates; they are sorted out when
        // drawn. A cell touching the region on two sides can be listed twice, which makes it
        // likelier to be picked.
        std::vector<int> frontier = neighbours(start);
        while (static_cast<int>(cuts_.back().cells.size()) < target && !frontier.empty()) {
            const size_t pick =
                static_cast<size_t>(random_.below(static_cast<int>(frontier.size())));
            const int cell = frontier[pick];
            // Overwriting with the last entry removes the pick without shifting the rest; the
            // order does not matter as picks are random.
            frontier[pick] = frontier.back();
            frontier.pop_back();
            // Also drops the second copy of a cell that has joined since it was listed.
            if (!isFreeLike(cell, color)) {
                continue;
            }
            assign(cell, region);
            for (int next : neighbours(cell)) {
                frontier.push_back(next);
            }
        }
    }

    // A single cell that aimed at more but was hemmed in joins the smallest neighbouring region
    // of its colour that has room, so lone cells stay rare.
    void absorbStrays() {
        for (size_t region = 0; region < cuts_.size(); ++region) {
            // The reference stays valid because assign() adds to a cut's cells, not to cuts_.
            Cut& stray = cuts_[region];
            // The size is read afresh on each turn: if a stray has already joined this one, it has
            // two cells and stays as it is.
            if (stray.cells.size() != 1 || stray.target == 1) {
                continue;
            }
            const int cell = stray.cells.front();
            const int host = smallestNeighbourWithRoom(cell, static_cast<int>(region));
            if (host < 0) {
                continue;
            }
            // The emptied cut keeps its place, since removing it would shift the indexes stored in
            // owner_.
            stray.cells.clear();
            assign(cell, host);
        }
    }

    // Returns -1 when no neighbour fits. On equal sizes the first found wins, in the order left,
    // right, above, below. Sharing a side with the host keeps the enlarged region connected.
    int smallestNeighbourWithRoom(int cell, int region) const {
        int best = -1;
        for (int next : neighbours(cell)) {
            const int other = owner_[static_cast<size_t>(next)];
            const size_t size = cuts_[static_cast<size_t>(other)].cells.size();
            if (other == region || colorOf(next) != colorOf(cell) ||
                size >= static_cast<size_t>(maxRegionSize_)) {
                continue;
            }
            if (best < 0 || size < cuts_[static_cast<size_t>(best)].cells.size()) {
                best = other;
            }
        }
        return best;
    }

    const Picture& picture_;
    SeededRandom random_;
    int maxRegionSize_;
    int width_;
    // One entry per cell, -1 while the cell is free.
    std::vector<int> owner_;
    std::vector<Cut> cuts_;
};

// digits is a minimum, padded with zeros: 0x2e with 6 digits gives "00002e", but a longer value is
// not shortened, so callers mask what they pass.
std::string hexText(uint32_t value, int digits) {
    char text[32];
    std::snprintf(text, sizeof(text), "%0*x", digits, static_cast<unsigned>(value));
    return text;
}

// A stable guid-shaped identifier, so that one description always gives the same file.
std::string guidOf(const PuzzleDescription& description) {
    // Only family, variant, serial and seed count here; another picture or name leaves the
    // identifier as it was.
    SeededRandom random(
        SeededRandom::hash(description.family + description.variant + description.serial) ^
        description.seed);
    // Two separate statements fix which draw comes first; inside one expression the order of the
    // calls would be open.
    const uint64_t high = random.next();
    const uint64_t low = random.next();
    return hexText(static_cast<uint32_t>(high >> 32), 8) + "-" +
           hexText(static_cast<uint32_t>(high >> 16) & 0xffff, 4) + "-" +
           hexText(static_cast<uint32_t>(high) & 0xffff, 4) + "-" +
           hexText(static_cast<uint32_t>(low >> 48), 4) + "-" +
           hexText(static_cast<uint32_t>(low >> 16), 8) + hexText(low & 0xffff, 4);
}

void appendText(pugi::xml_node parent, const char* name, const std::string& text) {
    parent.append_child(name).text().set(text.c_str());
}

void writeHeader(pugi::xml_node root, const PuzzleDescription& description) {
    pugi::xml_node header = root.append_child("header");
    appendText(header, "guid", guidOf(description));
    appendText(header, "serialNumber", description.serial);
    appendText(header, "builderVersion", kBuilderVersion);
    // Taken from the description and not from the clock, so that repeated runs write the same
    // text.
    appendText(header, "creationDate", description.creationDate);
    pugi::xml_node version = header.append_child("formatVersion");
    version.append_attribute("major") = kFormatMajor;
    version.append_attribute("minor") = kFormatMinor;
    pugi::xml_node code = header.append_child("code");
    code.append_attribute("family") = description.family.c_str();
    code.append_attribute("variant") = description.variant.c_str();
    code.append_attribute("model") = description.model.c_str();
    pugi::xml_node properties = header.append_child("properties");
    pugi::xml_node name = properties.append_child("text");
    name.append_attribute("name") = "name";
    name.text().set(description.name.c_str());
    pugi::xml_node difficulty = properties.append_child("numeric");
    difficulty.append_attribute("name") = "difficulty";
    difficulty.append_attribute("value") = description.difficulty;
}

// Joins the pairs into one flat list, column first: (0, 0) and (1, 0) become "0 0 1 0".
std::string cellsText(const PuzzleRegion& region) {
    std::string text;
    for (const auto& [column, row] : region.cells) {
        text += (text.empty() ? "" : " ") + std::to_string(column) + " " + std::to_string(row);
    }
    return text;
}

void writeData(pugi::xml_node root, const PuzzleDescription& description,
               const std::vector<PuzzleRegion>& regions) {
    pugi::xml_node data = root.append_child("data");
    pugi::xml_node dimensions = data.append_child("dimensions");
    dimensions.append_attribute("width") = description.picture.getWidth();
    dimensions.append_attribute("height") = description.picture.getHeight();
    pugi::xml_node palette = data.append_child("palette");
    palette.append_attribute("size") = static_cast<int>(description.palette.size());
    // The position in the palette is the id that a block's color attribute refers to.
    for (size_t id = 0; id < description.palette.size(); ++id) {
        pugi::xml_node color = palette.append_child("color");
        color.append_attribute("id") = static_cast<int>(id);
        color.append_attribute("rgb") = hexText(description.palette[id], 6).c_str();
    }
    pugi::xml_node blocks = data.append_child("blocks");
    for (const PuzzleRegion& region : regions) {
        pugi::xml_node block = blocks.append_child("block");
        block.append_attribute("color") = region.color;
        block.append_attribute("id") = region.id;
        block.text().set(cellsText(region).c_str());
    }
}

}  // namespace

std::vector<PuzzleRegion> PuzzleGenerator::cutRegions(const Picture& picture, uint64_t seed,
                                                      int maxRegionSize) {
    return RegionCutter(picture, seed, maxRegionSize).cut();
}

// Owner values may be any ints with gaps; only equality counts. With width 2, owners {7, 7, 2, 7}
// give region 0 the cells (0, 0), (1, 0), (1, 1) and region 1 the cell (0, 1). The colour comes
// from a region's first cell; neither equal colours nor adjacency is tested.
std::vector<PuzzleRegion> PuzzleGenerator::numberRegions(const Picture& picture,
                                                         const std::vector<int>& owners) {
    const int width = picture.getWidth();
    std::vector<PuzzleRegion> regions;
    std::unordered_map<int, size_t> regionOfOwner;
    for (size_t cell = 0; cell < owners.size(); ++cell) {
        // emplace leaves a known owner's entry alone, so the size offered as its number is used
        // only for a new owner.
        const auto [known, added] = regionOfOwner.emplace(owners[cell], regions.size());
        const int column = static_cast<int>(cell) % width;
        const int row = static_cast<int>(cell) / width;
        if (added) {
            regions.push_back({static_cast<int>(regions.size()), picture.at(column, row), {}});
        }
        regions[known->second].cells.emplace_back(column, row);
    }
    return regions;
}

// Returns the first reason found, so a description with several problems reports one at a time.
std::string PuzzleGenerator::check(const PuzzleDescription& description) {
    const Picture& picture = description.picture;
    if (picture.getWidth() <= 0 || picture.getHeight() <= 0) {
        return "the picture is empty";
    }
    if (description.palette.empty()) {
        return "the palette is empty";
    }
    if (description.variant == PuzzleDescription::kAnyVariant) {
        return "variant any is for --unique, which chooses the variant";
    }
    // The colour count is treated as the highest index plus one: a count of 3 with 2 palette
    // colours reports index 2.
    if (picture.getColorCount() > static_cast<int>(description.palette.size())) {
        return "the picture uses palette index " + std::to_string(picture.getColorCount() - 1) +
               " but the palette has " + std::to_string(description.palette.size()) + " colours";
    }
    for (uint32_t rgb : description.palette) {
        if (rgb > kMaxRgb) {
            return "palette colour " + hexText(rgb, 6) + " is not 0xRRGGBB";
        }
    }
    return "";
}

std::string PuzzleGenerator::writePuzzleFile(const PuzzleDescription& description) {
    return writePuzzleFile(
        description, cutRegions(description.picture, description.seed, description.maxRegionSize));
}

std::string PuzzleGenerator::writePuzzleFile(const PuzzleDescription& description,
                                             const std::vector<PuzzleRegion>& regions) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("puzzle");
    writeHeader(root, description);
    writeData(root, description, regions);
    // pugixml puts the XML declaration in front by default, as the document has none of its own.
    std::ostringstream text;
    document.save(text, "\t");
    return text.str();
}

// One seed serves three times: as the serial, for the later cut and for drawing the picture.
PuzzleDescription PuzzleGenerator::randomPuzzle(int width, int height, int colors,
                                                const std::string& variant, uint64_t seed) {
    PuzzleDescription description;
    description.variant = variant;
    char serial[32];
    // Pads to at least four digits: 7 becomes "0007", while 12345 stays whole.
    std::snprintf(serial, sizeof(serial), "%04llu", static_cast<unsigned long long>(seed));
    description.serial = serial;
    description.name = "Generated " + std::to_string(width) + " x " + std::to_string(height);
    description.seed = seed;
    for (int id = 0; id < colors; ++id) {
        // The remainder wraps after eight colours, so id 8 has the same colour as id 0.
        description.palette.push_back(
            kGeneratedPalette[static_cast<size_t>(id) % kGeneratedPalette.size()]);
    }
    description.picture = Picture::random(width, height, colors, seed);
    return description;
}
