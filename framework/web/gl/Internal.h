// What the files of the WebGL layer share: the matrices, the block of drawing state that
// WebGL.js reads at each draw, and the functions of WebGL.js.
#pragma once

#include <cstddef>
#include <cstdint>

namespace webgl::detail {

// Column-major 4x4 matrices in single precision, as the GL keeps them.
struct Mat4 {
    float m[16];
};

Mat4 Identity();
// a * b, each element summed in the order of the columns of a.
Mat4 Multiply(const Mat4& a, const Mat4& b);
// m * translation(x, y, z), as glTranslatef.
Mat4 Translated(const Mat4& m, float x, float y, float z);
// The transpose of the inverse of m's upper 3x3, column-major: what turns normals into
// eye coordinates. The identity when m's upper 3x3 is singular.
void NormalMatrix(const Mat4& m, float out[9]);
// m * (x, y, z, w).
void Transform(const Mat4& m, const float in[4], float out[4]);
// Scales the first three components to length one; a zero vector is left as it is.
void Normalize3(float v[3]);

// The matrix that glMatrixMode chose, multiplied on the right (glMultMatrixf) or
// translated (glTranslatef); for GLU.
void MultiplyCurrent(const Mat4& m);
void TranslateCurrent(float x, float y, float z);
// A GL error of a call (the first one stays until glGetError reads it).
void SetError(unsigned error);
// True when a call may change state: a context is current, and no glBegin is open (else
// GL_INVALID_OPERATION). GLU's matrix calls are such calls.
bool StateCallAllowed();

// One vertex as the shader takes it (WebGL.js: STRIDE and the attributes' offsets).
struct Vertex {
    float position[3];
    float normal[3];
    float color[4];
};
static_assert(sizeof(Vertex) == 40 && offsetof(Vertex, normal) == 12 && offsetof(Vertex, color) == 24,
              "WebGL.js reads vertices of this layout");

// A batch: 16-bit indices reach 65,536 vertices.
constexpr int kBatchVertices = 65536;
// A polygon of n vertices makes n - 2 triangles, a quad 2 of 4: fewer than 3 indices a vertex.
constexpr int kBatchIndices = 3 * kBatchVertices;

// The drawing state, read by WebGL.js at each draw at these float offsets (and integer
// offsets, for the render switches): its UNIFORMS and RENDER.
namespace slot {
constexpr int kMvp = 0;            // 16: projection * modelview
constexpr int kModelview = 16;     // 16
constexpr int kNormalMatrix = 32;  // 9
constexpr int kLightPosition = 44; // 4: eye coordinates
constexpr int kLightVp = 48;       // 4: unit vector to a directional light (eye coordinates)
constexpr int kLightHalf = 52;     // 4: its half vector for a viewer at infinity
constexpr int kGlobalAmbient = 56; // 4
constexpr int kLightAmbient = 60;  // 4
constexpr int kLightDiffuse = 64;  // 4
constexpr int kLightSpecular = 68; // 4
constexpr int kMatAmbient = 72;    // 4
constexpr int kMatDiffuse = 76;    // 4
constexpr int kMatSpecular = 80;   // 4
constexpr int kMatEmission = 84;   // 4
constexpr int kSwitches = 88;      // 4: lighting, light 0, local viewer, shininess
constexpr int kColorMaterial = 92; // 4: 1 where the colour stands for ambient, diffuse, emission, specular
// Integers from here: blend, depth test, cull face (0/1), blend source and destination
// factors, depth function, culled face.
constexpr int kRender = 96; // 7
constexpr int kSize = 104;
} // namespace slot

} // namespace webgl::detail

// WebGL.js: the context, its shader and buffers, and the calls that draw. Names of our own,
// so that nothing meets the GL functions of the C++ side or of any other library.
extern "C" {
// The context of the canvas, with buffers of these sizes: 1 or 2 for the WebGL version
// made, 0 when none could be.
int aqgl_create(const char* selector, int version, int vertexBytes, int indexBytes);
void aqgl_destroy();
int aqgl_is_lost();
void aqgl_set_callbacks(void (*lost)(), void (*restored)());
void aqgl_viewport(int x, int y, int width, int height);
void aqgl_clear(unsigned mask, float red, float green, float blue, float alpha, float depth);
void aqgl_draw(const float* state, const webgl::detail::Vertex* vertices, int vertexCount,
               const std::uint16_t* indices, int indexCount);
void aqgl_read_pixels(int width, int height, unsigned char* rgba);
void aqgl_finish();
double aqgl_now();
}
