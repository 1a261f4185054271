/*
 * Starts from the seed's cut of a picture and joins neighbouring regions until line logic, working
 * from an empty board, decides every cell. make() settles which variants to try, and
 * makeWithVariant() checks the description, runs a CutRefinement and grades its final puzzle.
 * Inside the refinement, owners_ is the master copy: rebuild() derives the regions, solution,
 * puzzle and states from it, all indexed by region id. Region ids change at each rebuild, so an id
 * must not be kept across one, and a change to owners_ needs a rebuild before anything else is
 * read.
 */
#include "tools/puzzlegen/FairPuzzleMaker.h"

#include <algorithm>
#include <set>

#include "product/solver/LineLogic.h"
#include "product/solver/SolverPuzzle.h"

namespace {

constexpr const char* kOneClue = "0";
// What line logic decides, not how: its fixed point by each line's strongest reasoning.
const LineLogic::Options kFixedPoint{StepReason::Runs, false, false};
constexpr const char* kTwoClues = "1";

// A cut being refined: the owner of every cell, the puzzle it makes and what line logic
// decides of it from an empty board.
class CutRefinement {
public:
    // The picture is kept by reference and must outlive this object. The cut is only a starting
    // point: its ids go into owners_, and rebuild() numbers them afresh.
    CutRefinement(const Picture& picture, const std::vector<PuzzleRegion>& regions, bool withRuns,
                  int maxRegionSize)
        : picture_(picture), withRuns_(withRuns), maxRegionSize_(maxRegionSize) {
        owners_.assign(static_cast<size_t>(picture.getWidth() * picture.getHeight()), 0);
        for (const PuzzleRegion& region : regions) {
            for (const auto& [column, row] : region.cells) {
                owners_[cellIndex(column, row)] = region.id;
            }
        }
        rebuild();
    }

    // Merges until line logic decides every region; false when no merge is left to make.
    bool run() {
        // A cut that line logic already decides passes with no merge at all. Otherwise each turn
        // makes one region out of two, so the turns are bounded by the number of regions.
        while (undecidedCells(states_) > 0) {
            if (!mergeOnce()) {
                return false;
            }
            ++merges_;
        }
        return true;
    }

    const SolverPuzzle& getPuzzle() const { return *puzzle_; }
    std::vector<PuzzleRegion> getRegions() const { return regions_; }
    int getMerges() const { return merges_; }
    int getUndecidedCells() const { return undecidedCells(states_); }

private:
    // Both ids belong to the numbering in force when the merge was weighed; after rebuild() they
    // mean nothing.
    struct Merge {
        int kept = -1;
        int absorbed = -1;
        int undecidedAfter = 0;
    };

    // Cells run row by row: on a board 10 wide, column 3 of row 2 is cell 23.
    size_t cellIndex(int column, int row) const {
        return static_cast<size_t>(row) * static_cast<size_t>(picture_.getWidth()) +
               static_cast<size_t>(column);
    }

    int regionSize(int region) const { return puzzle_->getRegionCellCount(region); }

    // Weighs regions by their cells, so one undecided region of 5 cells counts for more than two
    // of 2. The states must follow puzzle_'s numbering, as the sizes are looked up there.
    int undecidedCells(const std::vector<RegionState>& states) const {
        int cells = 0;
        for (int region = 0; region < puzzle_->getRegionCount(); ++region) {
            if (states[static_cast<size_t>(region)] == RegionState::Undecided) {
                cells += regionSize(region);
            }
        }
        return cells;
    }

    // Numbering comes first, because the other members are indexed by the new ids. solution_ is
    // filled by appending, which relies on numberRegions() listing regions in id order from 0.
    void rebuild() {
        regions_ = PuzzleGenerator::numberRegions(picture_, owners_);
        solution_.clear();
        for (const PuzzleRegion& region : regions_) {
            solution_.push_back(region.color > 0 ? RegionState::Painted : RegionState::Blank);
            for (const auto& [column, row] : region.cells) {
                owners_[cellIndex(column, row)] = region.id;
            }
        }
        std::string error;
        puzzle_ = SolverPuzzle::withCluesOf(picture_.getWidth(), picture_.getHeight(), owners_,
                                            solution_, withRuns_, error);
        // Earlier states cannot be carried over, since the ids have just changed; line logic finds
        // everything again from an empty board.
        states_.assign(solution_.size(), RegionState::Undecided);
        LineLogic(*puzzle_).run(states_, kFixedPoint);
    }

    // Pairs of side-neighbouring regions of one colour that fit in one region together.
    std::set<std::pair<int, int>> mergeablePairs() const {
        // Two regions often touch along several cells, so a set keeps each pair once. Its sorted
        // order also fixes the order in which candidates are weighed, and with it how ties fall.
        std::set<std::pair<int, int>> pairs;
        const int width = picture_.getWidth();
        const int height = picture_.getHeight();
        const auto consider = [&](size_t cell, size_t other) {
            const int a = owners_[cell];
            const int b = owners_[other];
            // With a limit of 12, regions of 5 and 7 cells may merge, but 6 and 7 may not. Colours
            // compare as painted or blank, which is enough for a picture of one colour.
            if (a != b && solution_[static_cast<size_t>(a)] == solution_[static_cast<size_t>(b)] &&
                regionSize(a) + regionSize(b) <= maxRegionSize_) {
                // Smaller id first, so that regions 7 and 3 give the same pair as 3 and 7.
                pairs.insert({std::min(a, b), std::max(a, b)});
            }
        };
        // Looking only right and down meets each pair of touching cells once and stays on the
        // board.
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                if (column + 1 < width) {
                    consider(cellIndex(column, row), cellIndex(column + 1, row));
                }
                if (row + 1 < height) {
                    consider(cellIndex(column, row), cellIndex(column, row + 1));
                }
            }
        }
        return pairs;
    }

    bool isUndecided(int region) const {
        return states_[static_cast<size_t>(region)] == RegionState::Undecided;
    }

    // An undecided region joining a decided one takes its value, as if shown: what line logic
    // makes of that is what it makes of the merged puzzle.
    std::optional<Merge> bestReveal(const std::set<std::pair<int, int>>& pairs) {
        std::optional<Merge> best;
        LineLogic logic(*puzzle_);
        // The outcome depends on the region shown, not on the partner it joins, so it is worked
        // out once per region and reused for its other pairs. -1 marks a region not tried yet.
        std::vector<int> undecidedAfter(solution_.size(), -1);
        for (auto [a, b] : pairs) {
            // Two decided regions would reveal nothing, and two undecided ones have no value to
            // pass on; the latter are left to bestJoin().
            if (isUndecided(a) == isUndecided(b)) {
                continue;
            }
            const int shown = isUndecided(a) ? a : b;
            const int partner = shown == a ? b : a;
            int& after = undecidedAfter[static_cast<size_t>(shown)];
            if (after < 0) {
                std::vector<RegionState> states = states_;
                // Both regions of a pair have the same solution value, so the decided partner's
                // value is this one. The trial works on a copy, leaving states_ as it was for the
                // next pair.
                states[static_cast<size_t>(shown)] = solution_[static_cast<size_t>(shown)];
                logic.runAfterChange(states, shown, kFixedPoint);
                after = undecidedCells(states);
            }
            const Merge merge{partner, shown, after};
            if (!best || isBetter(merge, *best)) {
                best = merge;
            }
        }
        return best;
    }

    // Two undecided regions joined: the merged puzzle's line logic, from what is known.
    std::optional<Merge> bestJoin(const std::set<std::pair<int, int>>& pairs) const {
        std::optional<Merge> best;
        for (auto [a, b] : pairs) {
            // Joining changes the clues, so each pair gets a trial puzzle of its own. The members
            // stay untouched until mergeOnce() picks a winner.
            std::vector<int> owners = owners_;
            std::replace(owners.begin(), owners.end(), b, a);
            const std::vector<PuzzleRegion> regions =
                PuzzleGenerator::numberRegions(picture_, owners);
            std::vector<RegionState> solution;
            std::vector<RegionState> states;
            for (const PuzzleRegion& region : regions) {
                // One cell is enough to find the old region, as only a and b were joined and they
                // share a solution value. The lookup must use owners_, which keeps the old ids
                // while owners is being overwritten with new ones.
                const auto& [column, row] = region.cells.front();
                const int old = owners_[cellIndex(column, row)];
                solution.push_back(solution_[static_cast<size_t>(old)]);
                // What was decided elsewhere still holds after a merge, so the trial starts from
                // it rather than from an empty board.
                states.push_back(old == a || old == b ? RegionState::Undecided
                                                      : states_[static_cast<size_t>(old)]);
                for (const auto& [cellColumn, cellRow] : region.cells) {
                    owners[cellIndex(cellColumn, cellRow)] = region.id;
                }
            }
            std::string error;
            const std::optional<SolverPuzzle> joined = SolverPuzzle::withCluesOf(
                picture_.getWidth(), picture_.getHeight(), owners, solution, withRuns_, error);
            LineLogic(*joined).run(states, kFixedPoint);
            int after = 0;
            // undecidedCells() would not do here: it takes ids and sizes from puzzle_, while these
            // states follow the joined puzzle's numbering.
            for (int region = 0; region < joined->getRegionCount(); ++region) {
                after += states[static_cast<size_t>(region)] == RegionState::Undecided
                             ? joined->getRegionCellCount(region)
                             : 0;
            }
            const Merge merge{a, b, after};
            if (!best || isBetter(merge, *best)) {
                best = merge;
            }
        }
        return best;
    }

    // Fewer undecided cells after, then the smaller region made: the cut changes least.
    bool isBetter(const Merge& merge, const Merge& than) const {
        const int size = regionSize(merge.kept) + regionSize(merge.absorbed);
        const int thanSize = regionSize(than.kept) + regionSize(than.absorbed);
        return merge.undecidedAfter != than.undecidedAfter
                   ? merge.undecidedAfter < than.undecidedAfter
                   : size < thanSize;
    }

    // A join of two undecided regions is tried only when no undecided region can join a decided
    // one. The best candidate is taken even if it decides nothing new, because the larger region
    // may open the way for later merges.
    bool mergeOnce() {
        const std::set<std::pair<int, int>> pairs = mergeablePairs();
        std::optional<Merge> merge = bestReveal(pairs);
        if (!merge) {
            std::set<std::pair<int, int>> undecidedPairs;
            for (auto [a, b] : pairs) {
                if (isUndecided(a) && isUndecided(b)) {
                    undecidedPairs.insert({a, b});
                }
            }
            merge = bestJoin(undecidedPairs);
        }
        if (!merge) {
            return false;
        }
        // This leaves a gap where the absorbed id was, which rebuild() closes by renumbering.
        std::replace(owners_.begin(), owners_.end(), merge->absorbed, merge->kept);
        rebuild();
        return true;
    }

    const Picture& picture_;
    bool withRuns_;
    int maxRegionSize_;
    std::vector<int> owners_;
    std::vector<PuzzleRegion> regions_;
    std::optional<SolverPuzzle> puzzle_;
    std::vector<RegionState> solution_;
    std::vector<RegionState> states_;
    int merges_ = 0;
};

// Counts distinct indices above 0, not the highest one: a picture of 0 and 3 has one colour here,
// though getColorCount() gives 4. An all-background picture counts 0.
int colourCount(const Picture& picture) {
    std::set<int> colours;
    for (int row = 0; row < picture.getHeight(); ++row) {
        for (int column = 0; column < picture.getWidth(); ++column) {
            if (picture.at(column, row) > 0) {
                colours.insert(picture.at(column, row));
            }
        }
    }
    return static_cast<int>(colours.size());
}

}  // namespace

std::optional<FairPuzzle> FairPuzzleMaker::make(const PuzzleDescription& description,
                                                std::string& error) {
    if (colourCount(description.picture) > 1) {
        error =
            "--unique takes pictures of one colour on the background: the clues count "
            "painted cells of any colour and cannot tell colours apart";
        return std::nullopt;
    }
    if (description.variant != PuzzleDescription::kAnyVariant) {
        return makeWithVariant(description, description.variant, error);
    }
    // The variant whose puzzle keeps the cut closer to the seed's.
    std::string twoCluesError;
    // Both variants are worked out in full, each with its own message, so that a double failure
    // can report both. The message matters only when nothing is returned.
    std::optional<FairPuzzle> oneClue = makeWithVariant(description, kOneClue, error);
    std::optional<FairPuzzle> twoClues = makeWithVariant(description, kTwoClues, twoCluesError);
    // A tie goes to one clue: 3 merges each gives variant 0, while 4 against 2 gives variant 1.
    if (oneClue && (!twoClues || oneClue->merges <= twoClues->merges)) {
        return oneClue;
    }
    if (!twoClues) {
        error += "; " + twoCluesError;
    }
    return twoClues;
}

std::optional<FairPuzzle> FairPuzzleMaker::makeWithVariant(const PuzzleDescription& description,
                                                           const std::string& variant,
                                                           std::string& error) {
    // The variant is a std::string, so this compares text and not pointers. "any" is refused here;
    // make() has to resolve it first.
    if (variant != kOneClue && variant != kTwoClues) {
        error = "--unique makes variant 0 or 1, not " + variant;
        return std::nullopt;
    }
    PuzzleDescription checked = description;
    // The check runs on a copy naming the variant actually being made, since the description
    // itself may say "any".
    checked.variant = variant;
    error = PuzzleGenerator::check(checked);
    if (!error.empty()) {
        return std::nullopt;
    }
    // Merged regions may outgrow the cut's own limit: a cut of at most 6 cells may merge up to 12,
    // while a limit of 20 stays 20.
    CutRefinement refinement(description.picture,
                             PuzzleGenerator::cutRegions(description.picture, description.seed,
                                                         description.maxRegionSize),
                             variant == kTwoClues,
                             std::max(description.maxRegionSize, kMaxMergedRegionSize));
    if (!refinement.run()) {
        error = "the picture cannot give a fair puzzle of variant " + variant + ": " +
                std::to_string(refinement.getUndecidedCells()) +
                " cells stay undecided by line logic, and no two regions can merge";
        return std::nullopt;
    }
    FairPuzzle fair;
    // The regions, grade and merge count are read only after run() succeeds, so all three describe
    // the same final cut.
    fair.regions = refinement.getRegions();
    fair.variant = variant;
    fair.grade = PuzzleGrade::grade(refinement.getPuzzle());
    fair.merges = refinement.getMerges();
    return fair;
}

// The seed and region size still describe the cut before merging, so the puzzle's regions have to
// come from fair.regions and not from cutting again.
PuzzleDescription FairPuzzleMaker::describe(PuzzleDescription description, const FairPuzzle& fair) {
    description.variant = fair.variant;
    description.difficulty = fair.grade.level;
    return description;
}
