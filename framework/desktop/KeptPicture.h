// A window's picture read back from its buffer just before a present, for saving it. The
// picture is read only when it is asked for: the window draws it again for that
// (AfxRedrawWindow), never a frame. Compiled into each desktop backend (the offscreen one
// keeps its pictures itself); the window's GL context is current for the call.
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

// Reads the rectangle of the buffer (GL_BACK or GL_FRONT) into the picture.
void AfxKeepPicture(AfxKeptPicture& picture, GLenum buffer, GLint x, GLint y, GLsizei width, GLsizei height);
