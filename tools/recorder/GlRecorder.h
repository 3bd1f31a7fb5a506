// A stand-in for OpenGL 1.1 and GLU in the unit tests and in the tools that run the frame
// cycle without GL. The recorder defines the GL and GLU entry points the stages call, with
// the prototypes of <GL/gl.h> and <GL/glu.h>; linked ahead of any real GL, it records every
// call with its arguments and tracks the little state the tests look at. No context exists
// and nothing is drawn.
#pragma once

#include <GL/gl.h>

#include <array>
#include <cstring>
#include <vector>

namespace glrec {

constexpr int MAX_ARGS = 9;

// One call: the entry point's name and its arguments in order, each widened exactly to
// double (enums and integers as their values, arrays expanded element by element).
struct Call {
    const char* name;
    int argc;
    double args[MAX_ARGS];

    bool Is(const char* other) const { return std::strcmp(name, other) == 0; }
};

struct Vertex {
    std::array<float, 3> position;
    std::array<float, 3> normal; // the current normal when the vertex was sent
};

// What one glBegin/glEnd pair or one glDrawArrays drew.
struct Primitive {
    GLenum mode;
    std::vector<Vertex> vertices;
};

const std::vector<Call>& Calls();
// The calls with the given name, in order.
std::vector<Call> CallsNamed(const char* name);

// The primitives in the order drawn, each with its vertices and their normals.
std::vector<Primitive> Primitives();

// Tracked state.
bool IsEnabled(GLenum cap);
std::array<float, 4> CurrentColor();
std::array<float, 3> CurrentNormal();
std::array<GLenum, 2> BlendFunc();
GLenum MatrixMode();
bool InsideBegin();
// Calls made where OpenGL forbids them (state calls inside glBegin/glEnd, unbalanced pairs).
int Errors();

// Forgets the calls and resets the tracked state to OpenGL's initial state.
void Reset();

} // namespace glrec
