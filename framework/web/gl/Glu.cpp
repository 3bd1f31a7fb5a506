// The browser backend's GLU: the two calls the program makes, gluPerspective and
// gluLookAt, as the GLU reference defines them. The matrix is made in double precision
// for gluPerspective and in single precision for gluLookAt, and multiplied into the
// current matrix in single precision, as the GL's glMultMatrix and glTranslate do.
#include "framework/web/gl/Internal.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

using namespace webgl::detail;

extern "C" {

void gluPerspective(GLdouble fovy, GLdouble aspect, GLdouble zNear, GLdouble zFar)
{
    if (!StateCallAllowed())
        return;
    const double radians = fovy / 2.0 * M_PI / 180.0;
    const double deltaZ = zFar - zNear;
    const double sine = std::sin(radians);
    // A matrix without an inverse is not made.
    if (deltaZ == 0.0 || sine == 0.0 || aspect == 0.0)
        return;
    const double cotangent = std::cos(radians) / sine;
    Mat4 m{};
    m.m[0] = static_cast<float>(cotangent / aspect);
    m.m[5] = static_cast<float>(cotangent);
    m.m[10] = static_cast<float>(-(zFar + zNear) / deltaZ);
    m.m[11] = -1.0f;
    m.m[14] = static_cast<float>(-2.0 * zNear * zFar / deltaZ);
    MultiplyCurrent(m);
}

void gluLookAt(GLdouble eyeX, GLdouble eyeY, GLdouble eyeZ, GLdouble centerX, GLdouble centerY, GLdouble centerZ,
               GLdouble upX, GLdouble upY, GLdouble upZ)
{
    if (!StateCallAllowed())
        return;
    float forward[3] = {static_cast<float>(centerX - eyeX), static_cast<float>(centerY - eyeY),
                        static_cast<float>(centerZ - eyeZ)};
    const float up[3] = {static_cast<float>(upX), static_cast<float>(upY), static_cast<float>(upZ)};
    Normalize3(forward);
    // side = forward x up, then up again = side x forward.
    float side[3] = {forward[1] * up[2] - forward[2] * up[1], forward[2] * up[0] - forward[0] * up[2],
                     forward[0] * up[1] - forward[1] * up[0]};
    Normalize3(side);
    const float u[3] = {side[1] * forward[2] - side[2] * forward[1], side[2] * forward[0] - side[0] * forward[2],
                        side[0] * forward[1] - side[1] * forward[0]};
    Mat4 m = Identity();
    for (int col = 0; col < 3; ++col) {
        m.m[col * 4 + 0] = side[col];
        m.m[col * 4 + 1] = u[col];
        m.m[col * 4 + 2] = -forward[col];
    }
    MultiplyCurrent(m);
    TranslateCurrent(static_cast<float>(-eyeX), static_cast<float>(-eyeY), static_cast<float>(-eyeZ));
}

} // extern "C"
