// A point or vector in engine points (two floats).
#pragma once

#include <cmath>

namespace engine {

// Serves as position and vector alike. The arithmetic operators return new points; only += and -=
// change the point itself.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    constexpr Point(float px, float py) : x(px), y(py) {}

    constexpr Point operator+(const Point& other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(const Point& other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    // The divisor is not checked, so the caller must rule out zero.
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    Point& operator+=(const Point& other) {
        x += other.x;
        y += other.y;
        return *this;
    }
    Point& operator-=(const Point& other) {
        x -= other.x;
        y -= other.y;
        return *this;
    }
    // Compares exactly, without a tolerance, so results of different calculations may differ by
    // rounding.
    constexpr bool operator==(const Point& other) const { return x == other.x && y == other.y; }
    constexpr bool operator!=(const Point& other) const { return !(*this == other); }

    // hypot avoids overflow in the intermediate squares; (3, 4) gives 5.
    float length() const { return std::hypot(x, y); }
    float distance(const Point& other) const { return (*this - other).length(); }
    // Averages each coordinate: (0, 2) and (4, 6) give (2, 4).
    constexpr Point midpoint(const Point& other) const {
        return {(x + other.x) / 2, (y + other.y) / 2};
    }
    static constexpr Point zero() { return {0, 0}; }
};

}  // namespace engine
