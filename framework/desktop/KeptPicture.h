// The last picture a window presented, read back just before the present and drawn again
// when the window is exposed while no frame runs, so that a menu, a dialog or another window
// moved across it leaves no trace. Compiled into each desktop backend (the offscreen one
// keeps its pictures itself); the window's GL context is current for both calls.
#pragma once

#include "framework/AfxTypes.h"

#include <GL/gl.h>

#include <cstdint>
#include <vector>

struct AfxKeptPicture {
    GLint x = 0; // where in the drawable, in device pixels
    GLint y = 0;
    GLsizei width = 0;
    GLsizei height = 0;
    std::vector<std::uint8_t> rgba; // rows bottom up, as OpenGL reads them

    bool Empty() const { return rgba.empty(); }
};

// Reads the rectangle of the buffer (GL_BACK or GL_FRONT) into the picture. Its storage
// changes with the size only, never from one frame to the next.
void AfxKeepPicture(AfxKeptPicture& picture, GLenum buffer, GLint x, GLint y, GLsizei width, GLsizei height);

// Draws the picture where it was read, into the buffer, and leaves every GL state of the
// scene as it found it: the next frame finds what its last one left.
void AfxDrawKeptPicture(const AfxKeptPicture& picture, GLenum buffer);
