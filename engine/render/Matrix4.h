// A 4 x 4 matrix in OpenGL's column-major order, for the projection and the modelview.
#pragma once

#include <array>

#include "engine/base/AffineTransform.h"

namespace engine {

struct Matrix4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4 identity() { return {}; }
    // Maps x in left..right and y in bottom..top onto clip space; z is kept in -1..1.
    static Matrix4 orthographic(float left, float right, float bottom, float top);
    static Matrix4 fromAffine(const AffineTransform& transform);

    // This matrix applied after other: (*this)(other(p)).
    Matrix4 operator*(const Matrix4& other) const;
    bool operator==(const Matrix4& other) const { return m == other.m; }
    const float* data() const { return m.data(); }
};

}  // namespace engine
