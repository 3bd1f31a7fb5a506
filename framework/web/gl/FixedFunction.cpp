// The browser backend's OpenGL: the fixed-function GL 1.1 calls the program makes, on
// WebGL.
//
// Provides: immediate mode (glBegin/glEnd with GL_POLYGON, GL_QUADS, GL_TRIANGLES and
// GL_TRIANGLE_FAN; glVertex3f(v), glNormal3f(v), glColor4f) and vertex arrays of three
// floats an element (glEnableClientState and glDisableClientState of GL_VERTEX_ARRAY and
// GL_NORMAL_ARRAY, glVertexPointer, glNormalPointer, glDrawArrays in the modes of glBegin,
// its elements taken as glBegin would take them, the current normal left as it was),
// gathered into one vertex and index buffer and drawn as triangles, a polygon as a fan
// from its first vertex and a quad as two triangles from its first; a batch is drawn when a state that it was gathered
// under changes, when it is full (65,536 vertices), and at glFlush and glFinish. The
// lighting of GL 1.1 per vertex, in one shader: light 0 (ambient, diffuse, specular,
// directional or positional, its position taken into eye coordinates by the modelview
// matrix when it is set), the global ambient of GL 1.1, the local viewer, one-sided
// lighting with the front material for every face (ambient, diffuse, specular, emission,
// shininess), colour material (any one mode, for the front face), colours clamped to
// [0, 1] before they are interpolated. Blending (glBlendFunc), the depth test
// (glDepthFunc, glClearDepth), culling (glCullFace), glClear and glClearColor, the
// modelview and projection matrices (glMatrixMode, glLoadIdentity; gluPerspective and
// gluLookAt in Glu.cpp), glViewport and glGetError. Every value starts as GL 1.1 sets it.
// Leaves out: lights other than light 0, spot lights and attenuation, two-sided lighting,
// the light model's own ambient setting, GL_NORMALIZE, matrix stacks, textures, colour and
// texture arrays, glDrawElements, points, lines and strips, fog, stencil, scissor, masks and reading back through the GL; such
// calls set GL_INVALID_ENUM and change nothing. glMaterial between glBegin and glEnd sets
// GL_INVALID_OPERATION, as every other state call there. No GL call is made without a
// context.
#include "framework/web/gl/Internal.h"
#include "framework/web/gl/WebGL.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

namespace webgl::detail {
namespace {

struct Light {
    float ambient[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    float diffuse[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float specular[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float position[4] = {0.0f, 0.0f, 1.0f, 0.0f}; // eye coordinates
    float vp[4] = {0.0f, 0.0f, 1.0f, 0.0f};       // unit vector to the light when directional
    float half[4] = {0.0f, 0.0f, 1.0f, 0.0f};     // its half vector with the eye at infinity
    bool enabled = false;
};

struct Material {
    float ambient[4] = {0.2f, 0.2f, 0.2f, 1.0f};
    float diffuse[4] = {0.8f, 0.8f, 0.8f, 1.0f};
    float specular[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    float emission[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    float shininess = 0.0f;
};

// The state of one GL context, GL 1.1's initial values.
struct State {
    Mat4 modelview = Identity();
    Mat4 projection = Identity();
    GLenum matrixMode = GL_MODELVIEW;
    float color[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float normal[3] = {0.0f, 0.0f, 1.0f};
    Light light0;
    Material front;
    float globalAmbient[4] = {0.2f, 0.2f, 0.2f, 1.0f};
    bool localViewer = false;
    bool lighting = false;
    bool colorMaterial = false;
    GLenum colorMaterialFace = GL_FRONT_AND_BACK;
    GLenum colorMaterialMode = GL_AMBIENT_AND_DIFFUSE;
    bool blend = false;
    bool depthTest = false;
    bool cullFace = false;
    GLenum blendSource = GL_ONE;
    GLenum blendDestination = GL_ZERO;
    GLenum depthFunc = GL_LESS;
    GLenum cullMode = GL_BACK;
    float clearColor[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float clearDepth = 1.0f;
    GLenum error = GL_NO_ERROR;

    // The primitive between glBegin and glEnd: its mode, vertices so far, and the batch
    // positions of the vertices its next triangles still need.
    bool inBegin = false;
    GLenum mode = 0;
    int primitiveVertices = 0;
    int first = 0;
    int previous = 0;
    int group[4] = {};

    // The client's arrays (client state, kept with the context here).
    bool vertexArray = false;
    bool normalArray = false;
    const GLfloat* vertexPointer = nullptr;
    const GLfloat* normalPointer = nullptr;
    int vertexStride = 3; // in floats
    int normalStride = 3;
};

bool g_exists = false;
bool g_current = false;
int g_version = 0;
State g_state;

// The batch, fixed once: nothing is allocated while drawing.
Vertex g_vertices[kBatchVertices];
std::uint16_t g_indices[kBatchIndices];
int g_vertexCount = 0;
int g_indexCount = 0;
float g_block[slot::kSize];
bool g_matricesChanged = true; // since the block last had them
webgl::Statistics g_statistics;
bool g_timing = false; // once statistics have been asked for

bool Active()
{
    return g_exists && g_current;
}

void Copy4(float* to, const float* from)
{
    std::memcpy(to, from, 4 * sizeof(float));
}

bool AppliesToFront(GLenum face)
{
    return face == GL_FRONT || face == GL_FRONT_AND_BACK;
}

// What colour material makes follow the current colour: the front material's ambient,
// diffuse, emission and specular colours, in the order of the block.
std::array<bool, 4> ColorMaterialTargets()
{
    if (!g_state.colorMaterial || !AppliesToFront(g_state.colorMaterialFace))
        return {};
    const GLenum mode = g_state.colorMaterialMode;
    return {mode == GL_AMBIENT || mode == GL_AMBIENT_AND_DIFFUSE, mode == GL_DIFFUSE || mode == GL_AMBIENT_AND_DIFFUSE,
            mode == GL_EMISSION, mode == GL_SPECULAR};
}

// While colour material is on, the material follows the current colour; what it followed
// is kept when it goes off or follows something else.
void KeepColorInMaterial()
{
    const std::array<bool, 4> targets = ColorMaterialTargets();
    Material& m = g_state.front;
    float* const colors[4] = {m.ambient, m.diffuse, m.emission, m.specular};
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (targets[i])
            Copy4(colors[i], g_state.color);
    }
}

// The page's clock, while statistics are taken.
double Now()
{
    return g_timing ? aqgl_now() : 0.0;
}

void FillBlock()
{
    const State& s = g_state;
    float* b = g_block;
    if (g_matricesChanged) {
        const Mat4 mvp = Multiply(s.projection, s.modelview);
        std::memcpy(b + slot::kMvp, mvp.m, sizeof mvp.m);
        std::memcpy(b + slot::kModelview, s.modelview.m, sizeof s.modelview.m);
        NormalMatrix(s.modelview, b + slot::kNormalMatrix);
        g_matricesChanged = false;
    }
    Copy4(b + slot::kLightPosition, s.light0.position);
    Copy4(b + slot::kLightVp, s.light0.vp);
    Copy4(b + slot::kLightHalf, s.light0.half);
    Copy4(b + slot::kGlobalAmbient, s.globalAmbient);
    Copy4(b + slot::kLightAmbient, s.light0.ambient);
    Copy4(b + slot::kLightDiffuse, s.light0.diffuse);
    Copy4(b + slot::kLightSpecular, s.light0.specular);
    Copy4(b + slot::kMatAmbient, s.front.ambient);
    Copy4(b + slot::kMatDiffuse, s.front.diffuse);
    Copy4(b + slot::kMatSpecular, s.front.specular);
    Copy4(b + slot::kMatEmission, s.front.emission);
    b[slot::kSwitches + 0] = s.lighting ? 1.0f : 0.0f;
    b[slot::kSwitches + 1] = s.light0.enabled ? 1.0f : 0.0f;
    b[slot::kSwitches + 2] = s.localViewer ? 1.0f : 0.0f;
    b[slot::kSwitches + 3] = s.front.shininess;
    const std::array<bool, 4> targets = ColorMaterialTargets();
    for (std::size_t i = 0; i < targets.size(); ++i)
        b[slot::kColorMaterial + i] = targets[i] ? 1.0f : 0.0f;
    const std::int32_t render[7] = {
        s.blend, s.depthTest, s.cullFace, static_cast<std::int32_t>(s.blendSource),
        static_cast<std::int32_t>(s.blendDestination), static_cast<std::int32_t>(s.depthFunc),
        static_cast<std::int32_t>(s.cullMode),
    };
    std::memcpy(b + slot::kRender, render, sizeof render);
}

// Moves a vertex that the open primitive still needs to the front of the emptied batch.
void Carry(int& index)
{
    g_vertices[g_vertexCount] = g_vertices[index];
    index = g_vertexCount++;
}

// Draws the batch and empties it; an open primitive goes on in the new batch (only a full
// batch is drawn while one is open, so its vertices keep the state they were gathered under).
void DrawBatch()
{
    if (g_indexCount > 0 && Active()) {
        FillBlock();
        const double start = Now();
        aqgl_draw(g_block, g_vertices, g_vertexCount, g_indices, g_indexCount);
        g_statistics.milliseconds += Now() - start;
        ++g_statistics.draws;
        g_statistics.vertices += static_cast<unsigned>(g_vertexCount);
        g_statistics.triangles += static_cast<unsigned>(g_indexCount / 3);
    }
    g_vertexCount = 0;
    g_indexCount = 0;
    State& s = g_state;
    if (!s.inBegin || s.primitiveVertices == 0)
        return;
    switch (s.mode) {
    case GL_POLYGON:
    case GL_TRIANGLE_FAN: {
        const bool same = s.previous == s.first;
        Carry(s.first);
        if (same)
            s.previous = s.first;
        else
            Carry(s.previous);
        break;
    }
    case GL_TRIANGLES:
        for (int k = 0; k < s.primitiveVertices % 3; ++k)
            Carry(s.group[k]);
        break;
    case GL_QUADS:
        for (int k = 0; k < s.primitiveVertices % 4; ++k)
            Carry(s.group[k]);
        break;
    default:
        break;
    }
}

// Called before a state that the batch depends on changes.
void StateChanges()
{
    if (g_indexCount > 0)
        DrawBatch();
}

template <typename T>
void Change(T& field, T value)
{
    if (field != value) {
        StateChanges();
        field = value;
    }
}

void Change4(float* field, const float* value)
{
    if (std::memcmp(field, value, 4 * sizeof(float)) != 0) {
        StateChanges();
        Copy4(field, value);
    }
}

void AddTriangle(int a, int b, int c)
{
    g_indices[g_indexCount++] = static_cast<std::uint16_t>(a);
    g_indices[g_indexCount++] = static_cast<std::uint16_t>(b);
    g_indices[g_indexCount++] = static_cast<std::uint16_t>(c);
}

void AddVertex(float x, float y, float z)
{
    State& s = g_state;
    if (!Active() || !s.inBegin)
        return;
    // Room for this vertex, the ones it brings along, and its two triangles.
    if (g_vertexCount + 4 > kBatchVertices || g_indexCount + 6 > kBatchIndices)
        DrawBatch();
    const int v = g_vertexCount++;
    Vertex& out = g_vertices[v];
    out.position[0] = x;
    out.position[1] = y;
    out.position[2] = z;
    std::memcpy(out.normal, s.normal, sizeof out.normal);
    Copy4(out.color, s.color);
    const int k = s.primitiveVertices++;
    switch (s.mode) {
    case GL_POLYGON:
    case GL_TRIANGLE_FAN:
        if (k == 0)
            s.first = v;
        else if (k >= 2)
            AddTriangle(s.first, s.previous, v);
        s.previous = v;
        break;
    case GL_TRIANGLES:
        s.group[k % 3] = v;
        if (k % 3 == 2)
            AddTriangle(s.group[0], s.group[1], s.group[2]);
        break;
    case GL_QUADS:
        s.group[k % 4] = v;
        if (k % 4 == 3) {
            AddTriangle(s.group[0], s.group[1], s.group[2]);
            AddTriangle(s.group[0], s.group[2], s.group[3]);
        }
        break;
    default:
        break;
    }
}

bool* Capability(GLenum cap)
{
    switch (cap) {
    case GL_LIGHTING:
        return &g_state.lighting;
    case GL_LIGHT0:
        return &g_state.light0.enabled;
    case GL_COLOR_MATERIAL:
        return &g_state.colorMaterial;
    case GL_BLEND:
        return &g_state.blend;
    case GL_DEPTH_TEST:
        return &g_state.depthTest;
    case GL_CULL_FACE:
        return &g_state.cullFace;
    default:
        return nullptr;
    }
}

void SetCapability(GLenum cap, bool on)
{
    if (!StateCallAllowed())
        return;
    bool* field = Capability(cap);
    if (field == nullptr) {
        SetError(GL_INVALID_ENUM);
        return;
    }
    if (*field == on)
        return;
    StateChanges();
    if (cap == GL_COLOR_MATERIAL && !on)
        KeepColorInMaterial();
    *field = on;
    if (cap == GL_COLOR_MATERIAL && on)
        KeepColorInMaterial();
}

bool IsBlendFactor(GLenum f)
{
    switch (f) {
    case GL_ZERO:
    case GL_ONE:
    case GL_SRC_COLOR:
    case GL_ONE_MINUS_SRC_COLOR:
    case GL_DST_COLOR:
    case GL_ONE_MINUS_DST_COLOR:
    case GL_SRC_ALPHA:
    case GL_ONE_MINUS_SRC_ALPHA:
    case GL_DST_ALPHA:
    case GL_ONE_MINUS_DST_ALPHA:
        return true;
    default:
        return false;
    }
}

float Clamp01(float v)
{
    return std::min(std::max(v, 0.0f), 1.0f);
}

void SetMaterial(Material& m, GLenum pname, const GLfloat* params)
{
    switch (pname) {
    case GL_AMBIENT:
        Change4(m.ambient, params);
        break;
    case GL_DIFFUSE:
        Change4(m.diffuse, params);
        break;
    case GL_AMBIENT_AND_DIFFUSE:
        Change4(m.ambient, params);
        Change4(m.diffuse, params);
        break;
    case GL_SPECULAR:
        Change4(m.specular, params);
        break;
    case GL_EMISSION:
        Change4(m.emission, params);
        break;
    case GL_SHININESS:
        Change(m.shininess, params[0]);
        break;
    default:
        break;
    }
}

void Material(GLenum face, GLenum pname, const GLfloat* params)
{
    // The material is the shader's for a whole batch: between glBegin and glEnd, where the
    // GL takes it for the vertices that follow only, it is refused.
    if (!StateCallAllowed())
        return;
    const bool knownFace = face == GL_FRONT || face == GL_BACK || face == GL_FRONT_AND_BACK;
    const bool knownName = pname == GL_AMBIENT || pname == GL_DIFFUSE || pname == GL_AMBIENT_AND_DIFFUSE ||
                           pname == GL_SPECULAR || pname == GL_EMISSION || pname == GL_SHININESS;
    if (!knownFace || !knownName) {
        SetError(GL_INVALID_ENUM);
        return;
    }
    if (pname == GL_SHININESS && (params[0] < 0.0f || params[0] > 128.0f)) {
        SetError(GL_INVALID_VALUE);
        return;
    }
    // One-sided lighting: the back material is never seen.
    if (face != GL_BACK)
        SetMaterial(g_state.front, pname, params);
}

// The matrix that glMatrixMode chose, about to change: what was gathered under it is drawn
// first.
Mat4& ChangingMatrix()
{
    StateChanges();
    g_matricesChanged = true;
    return g_state.matrixMode == GL_PROJECTION ? g_state.projection : g_state.modelview;
}

void ResetContextState()
{
    g_state = State{};
    g_matricesChanged = true;
    g_vertexCount = 0;
    g_indexCount = 0;
}

} // namespace

void SetError(unsigned error)
{
    if (g_state.error == GL_NO_ERROR)
        g_state.error = error;
}

bool StateCallAllowed()
{
    if (!Active())
        return false;
    if (g_state.inBegin) {
        SetError(GL_INVALID_OPERATION);
        return false;
    }
    return true;
}

void MultiplyCurrent(const Mat4& m)
{
    Mat4& current = ChangingMatrix();
    current = Multiply(current, m);
}

void TranslateCurrent(float x, float y, float z)
{
    Mat4& current = ChangingMatrix();
    current = Translated(current, x, y, z);
}

} // namespace webgl::detail

// ---- The context ----------------------------------------------------------------------

namespace webgl {

using namespace detail;

bool CreateContext(const char* canvasSelector)
{
    return CreateContext(canvasSelector, 0);
}

bool CreateContext(const char* canvasSelector, int version)
{
    DeleteContext();
    g_version = aqgl_create(canvasSelector, version, static_cast<int>(sizeof g_vertices), static_cast<int>(sizeof g_indices));
    if (g_version == 0)
        return false;
    ResetContextState();
    g_exists = true;
    g_current = true;
    return true;
}

bool MakeCurrent()
{
    g_current = g_exists;
    return g_exists;
}

// As the GL does when its context is released, what was gathered is drawn first.
void ReleaseCurrent()
{
    Flush();
    g_current = false;
}

bool IsCurrent()
{
    return Active();
}

void DeleteContext()
{
    if (!g_exists)
        return;
    aqgl_destroy();
    ResetContextState();
    g_exists = false;
    g_current = false;
    g_version = 0;
}

int ContextVersion()
{
    return g_version;
}

void Flush()
{
    if (Active())
        DrawBatch();
}

void Finish()
{
    Flush();
    if (Active()) {
        const double start = Now();
        aqgl_finish();
        g_statistics.milliseconds += Now() - start;
    }
}

void SetContextCallbacks(void (*lost)(), void (*restored)())
{
    aqgl_set_callbacks(lost, restored);
}

bool IsContextLost()
{
    return g_exists && aqgl_is_lost() != 0;
}

void ReadPixels(int width, int height, unsigned char* rgba)
{
    if (width <= 0 || height <= 0 || rgba == nullptr)
        return;
    Flush();
    if (g_exists)
        aqgl_read_pixels(width, height, rgba);
    else
        std::memset(rgba, 0, static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
}

Statistics TakeStatistics()
{
    g_timing = true;
    const Statistics s = g_statistics;
    g_statistics = Statistics{};
    return s;
}

} // namespace webgl

// ---- The GL entry points ----------------------------------------------------------------

using namespace webgl::detail;

extern "C" {

void glBegin(GLenum mode)
{
    if (!Active())
        return;
    if (g_state.inBegin) {
        SetError(GL_INVALID_OPERATION);
        return;
    }
    if (mode != GL_POLYGON && mode != GL_QUADS && mode != GL_TRIANGLES && mode != GL_TRIANGLE_FAN) {
        SetError(GL_INVALID_ENUM);
        return;
    }
    g_state.inBegin = true;
    g_state.mode = mode;
    g_state.primitiveVertices = 0;
}

void glEnd(void)
{
    if (!Active())
        return;
    if (!g_state.inBegin) {
        SetError(GL_INVALID_OPERATION);
        return;
    }
    g_state.inBegin = false;
}

void glVertex3f(GLfloat x, GLfloat y, GLfloat z)
{
    AddVertex(x, y, z);
}

void glEnableClientState(GLenum array)
{
    if (!Active())
        return;
    if (g_state.inBegin)
        SetError(GL_INVALID_OPERATION);
    else if (array == GL_VERTEX_ARRAY)
        g_state.vertexArray = true;
    else if (array == GL_NORMAL_ARRAY)
        g_state.normalArray = true;
    else
        SetError(GL_INVALID_ENUM);
}

void glDisableClientState(GLenum array)
{
    if (!Active())
        return;
    if (g_state.inBegin)
        SetError(GL_INVALID_OPERATION);
    else if (array == GL_VERTEX_ARRAY)
        g_state.vertexArray = false;
    else if (array == GL_NORMAL_ARRAY)
        g_state.normalArray = false;
    else
        SetError(GL_INVALID_ENUM);
}

void glVertexPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* pointer)
{
    if (!Active())
        return;
    if (size != 3 || type != GL_FLOAT) {
        SetError(size < 2 || size > 4 ? GL_INVALID_VALUE : GL_INVALID_ENUM);
        return;
    }
    if (stride < 0 || stride % static_cast<GLsizei>(sizeof(GLfloat)) != 0) {
        SetError(GL_INVALID_VALUE);
        return;
    }
    g_state.vertexPointer = static_cast<const GLfloat*>(pointer);
    g_state.vertexStride = stride == 0 ? 3 : stride / static_cast<GLsizei>(sizeof(GLfloat));
}

void glNormalPointer(GLenum type, GLsizei stride, const GLvoid* pointer)
{
    if (!Active())
        return;
    if (type != GL_FLOAT) {
        SetError(GL_INVALID_ENUM);
        return;
    }
    if (stride < 0 || stride % static_cast<GLsizei>(sizeof(GLfloat)) != 0) {
        SetError(GL_INVALID_VALUE);
        return;
    }
    g_state.normalPointer = static_cast<const GLfloat*>(pointer);
    g_state.normalStride = stride == 0 ? 3 : stride / static_cast<GLsizei>(sizeof(GLfloat));
}

void glDrawArrays(GLenum mode, GLint first, GLsizei count)
{
    if (!Active())
        return;
    if (first < 0 || count < 0) {
        SetError(GL_INVALID_VALUE);
        return;
    }
    State& s = g_state;
    if (s.inBegin) {
        SetError(GL_INVALID_OPERATION);
        return;
    }
    glBegin(mode);
    if (!s.inBegin || !s.vertexArray || s.vertexPointer == nullptr) {
        s.inBegin = false;
        return;
    }
    float normal[3];
    std::memcpy(normal, s.normal, sizeof normal);
    const bool normals = s.normalArray && s.normalPointer != nullptr;
    for (GLint i = first; i < first + count; ++i) {
        if (normals)
            std::memcpy(s.normal, s.normalPointer + static_cast<std::size_t>(i) * s.normalStride, sizeof s.normal);
        const GLfloat* v = s.vertexPointer + static_cast<std::size_t>(i) * s.vertexStride;
        AddVertex(v[0], v[1], v[2]);
    }
    std::memcpy(s.normal, normal, sizeof normal);
    s.inBegin = false;
}

void glVertex3fv(const GLfloat* v)
{
    AddVertex(v[0], v[1], v[2]);
}

void glNormal3f(GLfloat nx, GLfloat ny, GLfloat nz)
{
    g_state.normal[0] = nx;
    g_state.normal[1] = ny;
    g_state.normal[2] = nz;
}

void glNormal3fv(const GLfloat* v)
{
    glNormal3f(v[0], v[1], v[2]);
}

void glColor4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha)
{
    g_state.color[0] = red;
    g_state.color[1] = green;
    g_state.color[2] = blue;
    g_state.color[3] = alpha;
}

void glEnable(GLenum cap)
{
    SetCapability(cap, true);
}

void glDisable(GLenum cap)
{
    SetCapability(cap, false);
}

void glBlendFunc(GLenum sfactor, GLenum dfactor)
{
    if (!StateCallAllowed())
        return;
    // GL 1.1: the source takes GL_SRC_ALPHA_SATURATE too, which WebGL has as well.
    const bool source = IsBlendFactor(sfactor) || sfactor == GL_SRC_ALPHA_SATURATE;
    if (!source || !IsBlendFactor(dfactor)) {
        SetError(GL_INVALID_ENUM);
        return;
    }
    Change(g_state.blendSource, sfactor);
    Change(g_state.blendDestination, dfactor);
}

void glLightfv(GLenum light, GLenum pname, const GLfloat* params)
{
    if (!StateCallAllowed())
        return;
    if (light != GL_LIGHT0) {
        SetError(GL_INVALID_ENUM);
        return;
    }
    Light& l = g_state.light0;
    switch (pname) {
    case GL_AMBIENT:
        Change4(l.ambient, params);
        break;
    case GL_DIFFUSE:
        Change4(l.diffuse, params);
        break;
    case GL_SPECULAR:
        Change4(l.specular, params);
        break;
    case GL_POSITION: {
        // Into eye coordinates by the modelview matrix of this moment.
        float eye[4];
        Transform(g_state.modelview, params, eye);
        float vp[4] = {eye[0], eye[1], eye[2], 0.0f};
        Normalize3(vp);
        float half[4] = {vp[0], vp[1], vp[2] + 1.0f, 0.0f};
        Normalize3(half);
        Change4(l.position, eye);
        Change4(l.vp, vp);
        Change4(l.half, half);
        break;
    }
    default:
        SetError(GL_INVALID_ENUM);
        break;
    }
}

void glMaterialfv(GLenum face, GLenum pname, const GLfloat* params)
{
    Material(face, pname, params);
}

void glMaterialf(GLenum face, GLenum pname, GLfloat param)
{
    if (pname != GL_SHININESS) {
        if (Active())
            SetError(GL_INVALID_ENUM);
        return;
    }
    Material(face, pname, &param);
}

void glLightModelf(GLenum pname, GLfloat param)
{
    if (!StateCallAllowed())
        return;
    switch (pname) {
    case GL_LIGHT_MODEL_LOCAL_VIEWER:
        Change(g_state.localViewer, param != 0.0f);
        break;
    case GL_LIGHT_MODEL_TWO_SIDE:
        // One-sided lighting only.
        if (param != 0.0f)
            SetError(GL_INVALID_ENUM);
        break;
    default:
        SetError(GL_INVALID_ENUM);
        break;
    }
}

void glColorMaterial(GLenum face, GLenum mode)
{
    if (!StateCallAllowed())
        return;
    const bool knownFace = face == GL_FRONT || face == GL_BACK || face == GL_FRONT_AND_BACK;
    const bool knownMode = mode == GL_AMBIENT || mode == GL_DIFFUSE || mode == GL_AMBIENT_AND_DIFFUSE ||
                           mode == GL_SPECULAR || mode == GL_EMISSION;
    if (!knownFace || !knownMode) {
        SetError(GL_INVALID_ENUM);
        return;
    }
    if (face == g_state.colorMaterialFace && mode == g_state.colorMaterialMode)
        return;
    StateChanges();
    KeepColorInMaterial();
    g_state.colorMaterialFace = face;
    g_state.colorMaterialMode = mode;
    KeepColorInMaterial();
}

void glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha)
{
    if (!StateCallAllowed())
        return;
    const float c[4] = {Clamp01(red), Clamp01(green), Clamp01(blue), Clamp01(alpha)};
    Copy4(g_state.clearColor, c);
}

void glClearDepth(GLclampd depth)
{
    if (!StateCallAllowed())
        return;
    g_state.clearDepth = Clamp01(static_cast<float>(depth));
}

void glClear(GLbitfield mask)
{
    if (!StateCallAllowed())
        return;
    constexpr GLbitfield known = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT |
                                 GL_ACCUM_BUFFER_BIT;
    if ((mask & ~known) != 0) {
        SetError(GL_INVALID_VALUE);
        return;
    }
    StateChanges();
    const float* c = g_state.clearColor;
    aqgl_clear(mask & (GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT), c[0], c[1], c[2], c[3], g_state.clearDepth);
}

void glDepthFunc(GLenum func)
{
    if (!StateCallAllowed())
        return;
    if (func < GL_NEVER || func > GL_ALWAYS) {
        SetError(GL_INVALID_ENUM);
        return;
    }
    Change(g_state.depthFunc, func);
}

void glCullFace(GLenum mode)
{
    if (!StateCallAllowed())
        return;
    if (mode != GL_FRONT && mode != GL_BACK && mode != GL_FRONT_AND_BACK) {
        SetError(GL_INVALID_ENUM);
        return;
    }
    Change(g_state.cullMode, mode);
}

void glMatrixMode(GLenum mode)
{
    if (!StateCallAllowed())
        return;
    if (mode != GL_MODELVIEW && mode != GL_PROJECTION) {
        SetError(GL_INVALID_ENUM);
        return;
    }
    g_state.matrixMode = mode;
}

void glLoadIdentity(void)
{
    if (!StateCallAllowed())
        return;
    ChangingMatrix() = Identity();
}

void glViewport(GLint x, GLint y, GLsizei width, GLsizei height)
{
    if (!StateCallAllowed())
        return;
    if (width < 0 || height < 0) {
        SetError(GL_INVALID_VALUE);
        return;
    }
    StateChanges();
    aqgl_viewport(x, y, width, height);
}

void glFlush(void)
{
    if (StateCallAllowed())
        webgl::Flush();
}

void glFinish(void)
{
    if (StateCallAllowed())
        webgl::Flush();
}

GLenum glGetError(void)
{
    if (!Active())
        return GL_NO_ERROR;
    if (g_state.inBegin) {
        SetError(GL_INVALID_OPERATION);
        return GL_NO_ERROR;
    }
    const GLenum error = g_state.error;
    g_state.error = GL_NO_ERROR;
    return error;
}

} // extern "C"
