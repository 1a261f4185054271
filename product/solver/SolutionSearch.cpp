/*
 * Counts the ways to complete a board, stopping at two, by guessing a region and working out what
 * follows. count() and countBeside() reset the weights and the tie sequence and, unless an answer
 * turns up early, bring the board to a fixed point with propagate() and hand it to searchFrom(),
 * which calls explore() with a growing allowance. explore() tries both values of a region on
 * copies of the board and recurses; finished boards go to keep(). found_, weights_ and ties_ carry
 * over from one restart to the next, so a later attempt differs from an earlier one.
 */
#include "product/solver/SolutionSearch.h"

#include <algorithm>
#include <numeric>

namespace {

// A region's score is the undecided cells of its lines over their weight, in 1/65536ths, with
// random bits below to break ties.
constexpr double kScoreScale = 1 << 16;
constexpr unsigned kTieBits = 10;
// Only the fixed point matters to the search, not the steps to it.
const LineLogic::Options kAllAtOnce{StepReason::Runs, false, false};

// An undecided state would come back as Painted, so callers pass regions of a complete solution.
RegionState opposite(RegionState state) {
    return state == RegionState::Painted ? RegionState::Blank : RegionState::Painted;
}

}  // namespace

void SolutionSearch::start() {
    ties_.seed(std::mt19937::default_seed);
    weights_.assign(static_cast<size_t>(puzzle_.getLineCount()), 1.0);
}

SolutionSearch::Result SolutionSearch::count(std::vector<RegionState> states) {
    found_.clear();
    start();
    // Every line once, those no region crosses too; then the pairs of lines from every region.
    if (logic_.run(states, kAllAtOnce).contradiction || propagate(states, everyRegion())) {
        return result();
    }
    return searchFrom(states);
}

// found_ starts with the given solution, so a single different one reaches kEnough. Unlike
// count(), this does not run the lines that no region crosses: the given solution already meets
// their clues.
SolutionSearch::Result SolutionSearch::countBeside(const std::vector<RegionState>& solution) {
    found_.assign(1, solution);
    start();
    if (std::optional<std::vector<RegionState>> swapped = swapOfTwoByTwo(solution)) {
        keep(*swapped);
        return result();
    }
    std::vector<RegionState> states(solution.size(), RegionState::Undecided);
    propagate(states, everyRegion());
    return searchFrom(states);
}

// The allowance goes 100, 200, 400 and so on. explore() returns true only when it has covered the
// whole tree or found enough, and the tree is finite, so some allowance suffices. start() is not
// called between attempts: a reseeded sequence would repeat the same ties.
SolutionSearch::Result SolutionSearch::searchFrom(const std::vector<RegionState>& states) {
    for (long allowance = kFirstAllowance;; allowance *= 2) {
        guessesLeft_ = allowance;
        if (explore(states) || found_.size() >= kEnough) {
            return result();
        }
    }
}

// On a refutation `states` is left as far as the deductions got, so a caller that needs the old
// board must pass a copy, as explore() does.
std::optional<LineId> SolutionSearch::propagate(std::vector<RegionState>& states,
                                                std::vector<int> changed) {
    while (!changed.empty()) {
        before_ = states;
        if (std::optional<LineId> refuted =
                logic_.runAfterChanges(states, changed, kAllAtOnce).contradiction) {
            return refuted;
        }
        // The pairs need to see what the line logic has just decided as well as what started the
        // round. When the round began with everyRegion(), a region decided here is listed twice.
        for (size_t region = 0; region < states.size(); ++region) {
            if (states[region] != before_[region]) {
                changed.push_back(static_cast<int>(region));
            }
        }
        decided_.clear();
        if (std::optional<LineId> refuted = pairLogic_.run(states, changed, decided_)) {
            return refuted;
        }
        // Only what the pairs decided feeds the next round; when that is nothing, the loop ends.
        changed.swap(decided_);
    }
    return std::nullopt;
}

std::vector<int> SolutionSearch::everyRegion() const {
    std::vector<int> regions(static_cast<size_t>(puzzle_.getRegionCount()));
    std::iota(regions.begin(), regions.end(), 0);
    return regions;
}

SolutionSearch::Result SolutionSearch::result() const {
    Result counted;
    counted.solutions = static_cast<int>(std::min(found_.size(), size_t{kEnough}));
    if (!found_.empty()) {
        counted.solution = found_.front();
    }
    return counted;
}

// The corners go round the square, so (corner + 1) % 4 is a neighbour and (corner + 2) % 4 the
// diagonal. A square qualifies when its four regions are distinct, diagonals are equal and
// neighbours differ. Regions may reach beyond the square, and swapping can change run counts,
// hence the check of the clues.
std::optional<std::vector<RegionState>> SolutionSearch::swapOfTwoByTwo(
    const std::vector<RegionState>& solution) const {
    for (int row = 0; row + 1 < puzzle_.getHeight(); ++row) {
        for (int column = 0; column + 1 < puzzle_.getWidth(); ++column) {
            const std::vector<int> square = {
                puzzle_.getCellRegion(row, column), puzzle_.getCellRegion(row, column + 1),
                puzzle_.getCellRegion(row + 1, column + 1), puzzle_.getCellRegion(row + 1, column)};
            // A cell of no region never swaps; each corner compares with the ones beside it.
            if (std::count(square.begin(), square.end(), kNoRegion) > 0) {
                continue;
            }
            std::vector<RegionState> swapped = solution;
            bool alternates = true;
            for (size_t corner = 0; corner < square.size() && alternates; ++corner) {
                const int region = square[corner];
                alternates = std::count(square.begin(), square.end(), region) == 1 &&
                             solution[static_cast<size_t>(region)] ==
                                 solution[static_cast<size_t>(square[(corner + 2) % 4])] &&
                             solution[static_cast<size_t>(region)] !=
                                 solution[static_cast<size_t>(square[(corner + 1) % 4])];
                if (alternates) {
                    swapped[static_cast<size_t>(region)] =
                        opposite(solution[static_cast<size_t>(region)]);
                }
            }
            if (alternates && meetsClues(swapped, square)) {
                return swapped;
            }
        }
    }
    return std::nullopt;
}

// Only lines crossing the given regions are recounted; the others cannot have changed. A line that
// two of the regions share is checked twice, which does not alter the answer.
bool SolutionSearch::meetsClues(const std::vector<RegionState>& states,
                                const std::vector<int>& regions) const {
    for (int region : regions) {
        for (int line : puzzle_.getRegionLines(region)) {
            const LineClue& wanted = puzzle_.getLine(line).clue;
            const LineClue clue = puzzle_.clueOf(line, states);
            if (clue.count != wanted.count || (wanted.runs && clue.runs != wanted.runs)) {
                return false;
            }
        }
    }
    return true;
}

bool SolutionSearch::explore(const std::vector<RegionState>& states) {
    // Each call costs one, finished boards included, while a value that propagate() refutes costs
    // nothing. With an allowance of 100, the 101st call gives up.
    if (guessesLeft_-- <= 0) {
        return false;
    }
    const int region = chooseRegion(states);
    if (region < 0) {
        // Every line was checked against its whole clue when its last region was decided.
        keep(states);
        return true;
    }
    // Settled before the loop, because the recursive calls overwrite the tallies_ that
    // chooseRegion() has just filled for this board.
    const bool paintedFirst = tryPaintedFirst(region, states);
    for (RegionState value : {paintedFirst ? RegionState::Painted : RegionState::Blank,
                              paintedFirst ? RegionState::Blank : RegionState::Painted}) {
        std::vector<RegionState> tried = states;
        tried[static_cast<size_t>(region)] = value;
        const std::optional<LineId> refuted = propagate(tried, {region});
        if (refuted) {
            // The weight stays raised through later restarts, which draws chooseRegion() towards
            // regions on this line.
            weights_[static_cast<size_t>(puzzle_.lineIndex(*refuted))] += 1;
        } else if (!explore(tried)) {
            return false;
        }
        if (found_.size() >= kEnough) {
            return true;
        }
    }
    return true;
}

// A restart can reach a solution already found; counted again, it would pass for a second one.
void SolutionSearch::keep(const std::vector<RegionState>& solution) {
    if (std::find(found_.begin(), found_.end(), solution) == found_.end()) {
        found_.push_back(solution);
    }
}

int SolutionSearch::chooseRegion(const std::vector<RegionState>& states) {
    tallies_.resize(static_cast<size_t>(puzzle_.getLineCount()));
    for (int line = 0; line < puzzle_.getLineCount(); ++line) {
        tallies_[static_cast<size_t>(line)] = puzzle_.tally(line, states);
    }
    int chosen = -1;
    uint64_t best = ~uint64_t{0};
    for (int region = 0; region < puzzle_.getRegionCount(); ++region) {
        if (states[static_cast<size_t>(region)] != RegionState::Undecided) {
            continue;
        }
        double undecided = 0;
        double weight = 0;
        for (int line : puzzle_.getRegionLines(region)) {
            undecided += tallies_[static_cast<size_t>(line)].undecided;
            weight += weights_[static_cast<size_t>(line)];
        }
        // A larger region moves its lines' counts further: it is decided sooner.
        const double cells = puzzle_.getRegionCellCount(region);
        // The divisor is never zero: weights start at one and a region has at least one cell. With
        // 6 and 4 undecided cells on two lines of weight 1 and a region of 2 cells, this is 65536
        // * 10 / 4 = 163840; once one line weighs 2, it falls to 109226, and the lowest score
        // wins.
        uint64_t score = static_cast<uint64_t>(kScoreScale * undecided / (weight * cells));
        // The random part fills the low 10 bits, so it decides only between equal scores.
        score = (score << kTieBits) | (ties_() & ((1u << kTieBits) - 1));
        if (score < best) {
            best = score;
            chosen = region;
        }
    }
    return chosen;
}

bool SolutionSearch::agreesWithFirst(const std::vector<RegionState>& states) const {
    const std::vector<RegionState>& first = found_.front();
    for (size_t region = 0; region < states.size(); ++region) {
        if (states[region] != RegionState::Undecided && states[region] != first[region]) {
            return false;
        }
    }
    return true;
}

bool SolutionSearch::tryPaintedFirst(int region, const std::vector<RegionState>& states) const {
    if (!found_.empty()) {
        // Off the first solution's way, a solution near it is likeliest; on its way, only a
        // step off it can lead to another.
        const bool firstPaints =
            found_.front()[static_cast<size_t>(region)] == RegionState::Painted;
        return firstPaints != agreesWithFirst(states);
    }
    double wanted = 0;
    const std::vector<int>& lines = puzzle_.getRegionLines(region);
    for (int line : lines) {
        const LineTally& cells = tallies_[static_cast<size_t>(line)];
        // The region itself is undecided and lies on the line, so the divisor is at least one.
        // Lines needing 3 of 4 and 1 of 4 cells give 0.75 + 0.25 = 1, and 2 * 1 >= 2 paints first.
        wanted += static_cast<double>(puzzle_.getLine(line).clue.count - cells.painted) /
                  static_cast<double>(cells.undecided);
    }
    return 2 * wanted >= static_cast<double>(lines.size());
}
