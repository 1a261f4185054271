/*
 * Builds projection and affine matrices and multiplies them, with the element at a given row and
 * column stored at column * 4 + row.
 */
#include "engine/render/Matrix4.h"

namespace engine {

Matrix4 Matrix4::orthographic(float left, float right, float bottom, float top) {
    Matrix4 result;
    result.m[0] = 2 / (right - left);
    result.m[5] = 2 / (top - bottom);
    result.m[10] = -1;
    // For 0..480 the scale is 2 / 480 and the shift -1, so 0 maps to -1 and 480 to 1. The two
    // edges must differ.
    result.m[12] = -(right + left) / (right - left);
    result.m[13] = -(top + bottom) / (top - bottom);
    return result;
}

Matrix4 Matrix4::fromAffine(const AffineTransform& t) {
    Matrix4 result;
    result.m[0] = t.a;
    result.m[1] = t.b;
    result.m[4] = t.c;
    result.m[5] = t.d;
    result.m[12] = t.tx;
    result.m[13] = t.ty;
    return result;
}

Matrix4 Matrix4::operator*(const Matrix4& other) const {
    Matrix4 result;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) {
                sum += m[k * 4 + row] * other.m[column * 4 + k];
            }
            result.m[column * 4 + row] = sum;
        }
    }
    return result;
}

}  // namespace engine
