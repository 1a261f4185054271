#include "generic/gui/SegmentJoining.h"

#include <algorithm>
#include <tuple>

using engine::Point;

namespace {

// A stroke along an axis: the other coordinate of its line, its direction and its ends. Runs
// are ordered by line from the highest down, so that a board's horizontal borders, built from
// the top row down, come in order already; then by direction and start.
struct Run {
    float line;
    bool backwards;
    float from;
    float to;
    bool operator<(const Run& other) const {
        if (line != other.line) {
            return line > other.line;
        }
        return std::tie(backwards, from) < std::tie(other.backwards, other.from);
    }
};

void appendJoined(std::vector<Run>& runs, bool horizontal, std::vector<Point>& out) {
    if (!std::is_sorted(runs.begin(), runs.end())) {
        std::sort(runs.begin(), runs.end());
    }
    for (size_t i = 0; i < runs.size();) {
        Run run = runs[i];
        for (++i; i < runs.size() && runs[i].line == run.line &&
                  runs[i].backwards == run.backwards && runs[i].from <= run.to;
             ++i) {
            run.to = std::max(run.to, runs[i].to);
        }
        const float start = run.backwards ? run.to : run.from;
        const float end = run.backwards ? run.from : run.to;
        out.push_back(horizontal ? Point(start, run.line) : Point(run.line, start));
        out.push_back(horizontal ? Point(end, run.line) : Point(run.line, end));
    }
}

}  // namespace

std::vector<Point> joinStraightSegments(const std::vector<Point>& points) {
    std::vector<Run> horizontal;
    std::vector<Run> vertical;
    std::vector<Point> others;
    for (size_t i = 0; i + 1 < points.size(); i += 2) {
        const Point& a = points[i];
        const Point& b = points[i + 1];
        if (a.y == b.y) {
            horizontal.push_back({a.y, b.x < a.x, std::min(a.x, b.x), std::max(a.x, b.x)});
        } else if (a.x == b.x) {
            vertical.push_back({a.x, b.y < a.y, std::min(a.y, b.y), std::max(a.y, b.y)});
        } else {
            others.insert(others.end(), {a, b});
        }
    }
    std::vector<Point> joined;
    appendJoined(horizontal, true, joined);
    appendJoined(vertical, false, joined);
    joined.insert(joined.end(), others.begin(), others.end());
    return joined;
}
