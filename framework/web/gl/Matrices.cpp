// Matrix arithmetic of the WebGL layer, in single precision like the GL's own matrix
// stacks, so that the transformed points land where they land there.
#include "framework/web/gl/Internal.h"

#include <cmath>

namespace webgl::detail {

namespace {

// Column-major: row 1 of column 3 is element 3 * 4 + 1 = 13, where a translation keeps its y.
float& At(Mat4& m, int row, int col)
{
    return m.m[col * 4 + row];
}

float At(const Mat4& m, int row, int col)
{
    return m.m[col * 4 + row];
}

} // namespace

Mat4 Identity()
{
    Mat4 r{};
    for (int i = 0; i < 4; ++i)
        At(r, i, i) = 1.0f;
    return r;
}

Mat4 Multiply(const Mat4& a, const Mat4& b)
{
    // The product is built apart from a and b, so a caller may assign it back to either operand.
    Mat4 p{};
    for (int i = 0; i < 4; ++i) {
        const float ai0 = At(a, i, 0);
        const float ai1 = At(a, i, 1);
        const float ai2 = At(a, i, 2);
        const float ai3 = At(a, i, 3);
        for (int j = 0; j < 4; ++j)
            At(p, i, j) = ai0 * At(b, 0, j) + ai1 * At(b, 1, j) + ai2 * At(b, 2, j) + ai3 * At(b, 3, j);
    }
    return p;
}

Mat4 Translated(const Mat4& m, float x, float y, float z)
{
    Mat4 r = m;
    // A translation's first three columns are those of the identity, so only the last column of
    // the product differs from m. Identity moved by (2, 3, 4) gets 2, 3, 4, 1 there.
    for (int i = 0; i < 4; ++i)
        At(r, i, 3) = At(m, i, 0) * x + At(m, i, 1) * y + At(m, i, 2) * z + At(m, i, 3);
    return r;
}

void NormalMatrix(const Mat4& m, float out[9])
{
    const float a00 = At(m, 0, 0), a01 = At(m, 0, 1), a02 = At(m, 0, 2);
    const float a10 = At(m, 1, 0), a11 = At(m, 1, 1), a12 = At(m, 1, 2);
    const float a20 = At(m, 2, 0), a21 = At(m, 2, 1), a22 = At(m, 2, 2);
    // The cofactors: the inverse's transpose, times the determinant.
    const float c[3][3] = {
        {a11 * a22 - a12 * a21, a12 * a20 - a10 * a22, a10 * a21 - a11 * a20},
        {a02 * a21 - a01 * a22, a00 * a22 - a02 * a20, a01 * a20 - a00 * a21},
        {a01 * a12 - a02 * a11, a02 * a10 - a00 * a12, a00 * a11 - a01 * a10},
    };
    const float det = a00 * c[0][0] + a01 * c[0][1] + a02 * c[0][2];
    // A zero, infinite or NaN determinant cannot be divided by. Of the nine elements, 0, 4 and 8
    // are the diagonal.
    if (det == 0.0f || !std::isfinite(det)) {
        for (int i = 0; i < 9; ++i)
            out[i] = i % 4 == 0 ? 1.0f : 0.0f;
        return;
    }
    // For a scale of (2, 1, 1) the cofactors on the diagonal are 1, 2, 2 and the determinant is 2,
    // which gives 0.5, 1, 1. Normals therefore don't keep their length.
    const float s = 1.0f / det;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col)
            out[col * 3 + row] = c[row][col] * s;
    }
}

// The two arrays must not overlap: out[0] is written before the later rows read in[0].
void Transform(const Mat4& m, const float in[4], float out[4])
{
    for (int i = 0; i < 4; ++i)
        out[i] = At(m, i, 0) * in[0] + At(m, i, 1) * in[1] + At(m, i, 2) * in[2] + At(m, i, 3) * in[3];
}

void Normalize3(float v[3])
{
    const float length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    // Dividing by a zero length would turn the components into NaN (0 times infinity).
    if (length == 0.0f)
        return;
    const float inv = 1.0f / length;
    v[0] *= inv;
    v[1] *= inv;
    v[2] *= inv;
}

} // namespace webgl::detail
