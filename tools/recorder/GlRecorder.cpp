// The recorder's GL and GLU entry points and its log.
#include "GlRecorder.h"

#include <GL/glu.h>

#include <cstddef>
#include <initializer_list>
#include <map>
#include <utility>

namespace glrec {
namespace {

// All the recorder knows sits in this one object, so that Reset can go back to the start by
// assigning a fresh State. The initialisers are therefore OpenGL's own starting values, and a
// newly tracked field needs one too.
struct State {
    std::vector<Call> calls;
    // Holds just the capabilities that glEnable or glDisable has named; IsEnabled supplies the
    // answer for the rest.
    std::map<GLenum, bool> enabled;
    std::array<float, 4> color = {1.0f, 1.0f, 1.0f, 1.0f};
    std::array<float, 3> normal = {0.0f, 0.0f, 1.0f};
    std::array<GLenum, 2> blend = {GL_ONE, GL_ZERO};
    GLenum matrixMode = GL_MODELVIEW;
    bool insideBegin = false;
    // The client's arrays: enabled, and where their elements are.
    bool vertexArray = false;
    bool normalArray = false;
    // Borrowed, not copied: the elements are read when glDrawArrays runs, so the caller's arrays
    // must still be alive and filled by then.
    const GLfloat* vertexPointer = nullptr;
    const GLfloat* normalPointer = nullptr;
    GLsizei vertexStride = 0; // in floats; 3 when packed
    GLsizei normalStride = 0;
    int errors = 0;
};

// Built on first use, so an entry point may be called at any time, even during static
// initialisation.
State& S()
{
    static State state;
    return state;
}

// Appends one call to the log: the listed arguments first, then n floats from v. Together they
// must fit in MAX_ARGS, which gluLookAt's nine reach exactly. The name is kept as a pointer, so
// pass a string literal.
void Record(const char* name, std::initializer_list<double> args, const GLfloat* v = nullptr, int n = 0)
{
    Call call{name, 0, {}};
    for (const double a : args)
        call.args[call.argc++] = a;
    for (int i = 0; i < n; ++i)
        call.args[call.argc++] = v[i];
    S().calls.push_back(call);
}

// State calls are not allowed between glBegin and glEnd.
void StateCall()
{
    // Counts the misuse and nothing more: the caller still changes its state and records the call.
    if (S().insideBegin)
        ++S().errors;
}

// Values behind a glLightfv or glMaterialfv parameter name.
int ParamValues(GLenum pname)
{
    // The result decides how many floats are read behind the caller's pointer. A name not listed
    // here counts as one value, so a further name with several values needs its own case.
    switch (pname) {
    case GL_AMBIENT:
    case GL_DIFFUSE:
    case GL_SPECULAR:
    case GL_POSITION:
    case GL_EMISSION:
    case GL_AMBIENT_AND_DIFFUSE:
        return 4;
    case GL_SPOT_DIRECTION:
    case GL_COLOR_INDEXES:
        return 3;
    default:
        return 1;
    }
}

} // namespace

// Refers to the live log: later GL calls add to it and Reset empties it, so copy what must outlast
// them.
const std::vector<Call>& Calls()
{
    return S().calls;
}

std::vector<Call> CallsNamed(const char* name)
{
    std::vector<Call> out;
    for (const Call& call : S().calls)
        if (call.Is(name))
            out.push_back(call);
    return out;
}

// Replays the log: glBegin or glDrawArrays opens a primitive, and the vertices that follow go to
// the last one opened with the normal current at that point. A vertex before the first primitive
// is dropped.
std::vector<Primitive> Primitives()
{
    std::vector<Primitive> out;
    std::array<float, 3> normal = {0.0f, 0.0f, 1.0f};
    for (const Call& call : S().calls) {
        if (call.Is("glBegin")) {
            out.push_back({static_cast<GLenum>(call.args[0]), {}});
        } else if (call.Is("glNormal3fv") || call.Is("glNormal3f")) {
            normal = {float(call.args[0]), float(call.args[1]), float(call.args[2])};
        } else if (call.Is("glVertex3fv") && !out.empty()) {
            // Covers glVertex3f as well, which is logged under this name.
            out.back().vertices.push_back({{float(call.args[0]), float(call.args[1]), float(call.args[2])}, normal});
        } else if (call.Is("glDrawArrays")) {
            // Opened empty; the glArrayElement records that follow fill it. A draw with count 0,
            // or one that was refused, stays in the list without vertices.
            out.push_back({static_cast<GLenum>(call.args[0]), {}});
        } else if (call.Is("glArrayElement") && !out.empty() && call.argc >= 4) {
            // The element's index, its vertex, then its normal when the normal array is on.
            const std::array<float, 3> n = call.argc >= 7 ? std::array<float, 3>{float(call.args[4]), float(call.args[5]), float(call.args[6])} : normal;
            out.back().vertices.push_back({{float(call.args[1]), float(call.args[2]), float(call.args[3])}, n});
        }
    }
    return out;
}

bool IsEnabled(GLenum cap)
{
    const auto it = S().enabled.find(cap);
    // A capability never set counts as off, except GL_DITHER, which OpenGL starts enabled.
    return it == S().enabled.end() ? cap == GL_DITHER : it->second;
}

std::array<float, 4> CurrentColor()
{
    return S().color;
}

std::array<float, 3> CurrentNormal()
{
    return S().normal;
}

// The source factor comes first, then the destination factor.
std::array<GLenum, 2> BlendFunc()
{
    return S().blend;
}

GLenum MatrixMode()
{
    return S().matrixMode;
}

bool InsideBegin()
{
    return S().insideBegin;
}

// The count grows until Reset; glGetError neither shows nor clears it.
int Errors()
{
    return S().errors;
}

void Reset()
{
    // Keeps the log's storage, so that recording into it again does not allocate.
    std::vector<Call> calls = std::move(S().calls);
    calls.clear();
    // The log has to be moved out before this assignment, which would otherwise replace it along
    // with its storage.
    S() = State{};
    S().calls = std::move(calls);
}

} // namespace glrec

using glrec::Record;
using glrec::S;
using glrec::StateCall;

extern "C" {

void glBegin(GLenum mode)
{
    // A nested glBegin is counted but still recorded, so Primitives starts a new primitive there.
    if (S().insideBegin)
        ++S().errors;
    S().insideBegin = true;
    Record("glBegin", {double(mode)});
}

void glEnd(void)
{
    if (!S().insideBegin)
        ++S().errors;
    S().insideBegin = false;
    Record("glEnd", {});
}

void glVertex3f(GLfloat x, GLfloat y, GLfloat z)
{
    const GLfloat v[3] = {x, y, z};
    // Logged under the name of the vector form, so that a search for glVertex3fv finds both forms
    // and one for glVertex3f finds none.
    Record("glVertex3fv", {}, v, 3);
}

void glVertex3fv(const GLfloat* v)
{
    Record("glVertex3fv", {}, v, 3);
}

void glNormal3f(GLfloat nx, GLfloat ny, GLfloat nz)
{
    S().normal = {nx, ny, nz};
    Record("glNormal3f", {nx, ny, nz});
}

void glNormal3fv(const GLfloat* v)
{
    S().normal = {v[0], v[1], v[2]};
    Record("glNormal3fv", {}, v, 3);
}

void glColor4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha)
{
    // No StateCall here: OpenGL allows colour changes between glBegin and glEnd, as it does
    // normals and materials.
    S().color = {red, green, blue, alpha};
    Record("glColor4f", {red, green, blue, alpha});
}

void glEnable(GLenum cap)
{
    StateCall();
    S().enabled[cap] = true;
    Record("glEnable", {double(cap)});
}

void glDisable(GLenum cap)
{
    StateCall();
    S().enabled[cap] = false;
    Record("glDisable", {double(cap)});
}

void glBlendFunc(GLenum sfactor, GLenum dfactor)
{
    StateCall();
    S().blend = {sfactor, dfactor};
    Record("glBlendFunc", {double(sfactor), double(dfactor)});
}

void glLightfv(GLenum light, GLenum pname, const GLfloat* params)
{
    StateCall();
    // For GL_POSITION this gives six arguments: the light, the name and four values.
    Record("glLightfv", {double(light), double(pname)}, params, glrec::ParamValues(pname));
}

void glLightf(GLenum light, GLenum pname, GLfloat param)
{
    StateCall();
    Record("glLightf", {double(light), double(pname), param});
}

void glMaterialfv(GLenum face, GLenum pname, const GLfloat* params)
{
    Record("glMaterialfv", {double(face), double(pname)}, params, glrec::ParamValues(pname));
}

void glMaterialf(GLenum face, GLenum pname, GLfloat param)
{
    Record("glMaterialf", {double(face), double(pname), param});
}

void glLightModelf(GLenum pname, GLfloat param)
{
    StateCall();
    Record("glLightModelf", {double(pname), param});
}

void glColorMaterial(GLenum face, GLenum mode)
{
    StateCall();
    Record("glColorMaterial", {double(face), double(mode)});
}

void glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha)
{
    StateCall();
    Record("glClearColor", {red, green, blue, alpha});
}

void glClear(GLbitfield mask)
{
    StateCall();
    Record("glClear", {double(mask)});
}

void glClearDepth(GLclampd depth)
{
    StateCall();
    Record("glClearDepth", {depth});
}

void glDepthFunc(GLenum func)
{
    StateCall();
    Record("glDepthFunc", {double(func)});
}

void glCullFace(GLenum mode)
{
    StateCall();
    Record("glCullFace", {double(mode)});
}

void glMatrixMode(GLenum mode)
{
    StateCall();
    S().matrixMode = mode;
    Record("glMatrixMode", {double(mode)});
}

void glLoadIdentity(void)
{
    StateCall();
    Record("glLoadIdentity", {});
}

void glViewport(GLint x, GLint y, GLsizei width, GLsizei height)
{
    StateCall();
    Record("glViewport", {double(x), double(y), double(width), double(height)});
}

void glFinish(void)
{
    StateCall();
    Record("glFinish", {});
}

void glFlush(void)
{
    StateCall();
    Record("glFlush", {});
}

GLenum glGetError(void)
{
    StateCall();
    Record("glGetError", {});
    // A caller that loops until the errors run out stops at once; misuse is found through Errors
    // instead.
    return GL_NO_ERROR;
}

// The client's vertex and normal arrays, of three floats an element. A pointer is recorded
// by its layout, not its address, so that the log is the same in every run; the elements
// that glDrawArrays draws are recorded after it, each as the glArrayElement call that GL
// defines glDrawArrays by, with the index and the values read from the arrays.
void glEnableClientState(GLenum array)
{
    StateCall();
    if (array == GL_VERTEX_ARRAY)
        S().vertexArray = true;
    else if (array == GL_NORMAL_ARRAY)
        S().normalArray = true;
    else
        ++S().errors;
    Record("glEnableClientState", {double(array)});
}

void glDisableClientState(GLenum array)
{
    StateCall();
    if (array == GL_VERTEX_ARRAY)
        S().vertexArray = false;
    else if (array == GL_NORMAL_ARRAY)
        S().normalArray = false;
    else
        ++S().errors;
    Record("glDisableClientState", {double(array)});
}

void glVertexPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* pointer)
{
    StateCall();
    // The sign is tested before the remainder, because sizeof makes that division unsigned. The
    // stride must be a whole number of floats, since it is kept in floats.
    if (size != 3 || type != GL_FLOAT || stride < 0 || stride % sizeof(GLfloat) != 0)
        ++S().errors;
    S().vertexPointer = static_cast<const GLfloat*>(pointer);
    // Bytes become floats: a stride of 24, a position and a normal side by side, gives 6, and 0
    // means packed, so 3. The cast keeps the division signed.
    S().vertexStride = stride == 0 ? 3 : stride / GLsizei(sizeof(GLfloat));
    Record("glVertexPointer", {double(size), double(type), double(stride)});
}

void glNormalPointer(GLenum type, GLsizei stride, const GLvoid* pointer)
{
    StateCall();
    if (type != GL_FLOAT || stride < 0 || stride % sizeof(GLfloat) != 0)
        ++S().errors;
    S().normalPointer = static_cast<const GLfloat*>(pointer);
    S().normalStride = stride == 0 ? 3 : stride / GLsizei(sizeof(GLfloat));
    Record("glNormalPointer", {double(type), double(stride)});
}

void glDrawArrays(GLenum mode, GLint first, GLsizei count)
{
    StateCall();
    // Recorded ahead of its elements, because Primitives needs the primitive open before their
    // vertices arrive.
    Record("glDrawArrays", {double(mode), double(first), double(count)});
    // Without a usable vertex array there is nothing to read, so the draw counts as one error and
    // no elements are recorded.
    if (first < 0 || count < 0 || !S().vertexArray || S().vertexPointer == nullptr) {
        ++S().errors;
        return;
    }
    // An enabled normal array with no pointer costs one error, and the elements are then recorded
    // without normals, so that Primitives gives them the current normal.
    const bool normals = S().normalArray && S().normalPointer != nullptr;
    if (S().normalArray && !normals)
        ++S().errors;
    for (GLint i = first; i < first + count; ++i) {
        // Element 2 at a stride of 6 starts 12 floats in. The index is widened first so that the
        // product does not overflow an int.
        const GLfloat* v = S().vertexPointer + std::size_t(i) * S().vertexStride;
        if (normals) {
            const GLfloat* n = S().normalPointer + std::size_t(i) * S().normalStride;
            // Seven arguments mark an element with a normal and four one without; Primitives tells
            // them apart by that count.
            Record("glArrayElement", {double(i), v[0], v[1], v[2], n[0], n[1], n[2]});
        } else {
            Record("glArrayElement", {double(i), v[0], v[1], v[2]});
        }
    }
    // GL leaves the current normal undefined after drawing from the normal array; this one
    // keeps it.
}

void gluPerspective(GLdouble fovy, GLdouble aspect, GLdouble zNear, GLdouble zFar)
{
    StateCall();
    Record("gluPerspective", {fovy, aspect, zNear, zFar});
}

void gluLookAt(GLdouble eyeX, GLdouble eyeY, GLdouble eyeZ, GLdouble centerX, GLdouble centerY, GLdouble centerZ,
               GLdouble upX, GLdouble upY, GLdouble upZ)
{
    StateCall();
    // Nine arguments fill a Call completely; a longer call would need a larger MAX_ARGS.
    Record("gluLookAt", {eyeX, eyeY, eyeZ, centerX, centerY, centerZ, upX, upY, upZ});
}

} // extern "C"
