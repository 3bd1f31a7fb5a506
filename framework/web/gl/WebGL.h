// The browser backend's OpenGL: the fixed-function GL 1.1 and GLU calls the program makes
// (<GL/gl.h>, <GL/glu.h>), drawn with WebGL into a canvas. This header is what the page
// backend needs beside them: the context of the canvas, flushing, lost contexts and
// reading the picture back.
#pragma once

namespace webgl {

// Creates the WebGL context of the canvas that the CSS selector names and makes it the
// one our GL functions draw into. False when the browser offers no WebGL.
bool CreateContext(const char* canvasSelector);
bool MakeCurrent(); // the created context again; false if there is none
void ReleaseCurrent(); // no context is current: the GL calls do nothing
bool IsCurrent();
void DeleteContext();
// Draws everything gathered so far (glFinish and glFlush call it too).
void Flush();
// Lost and restored contexts: our shader and buffers are made again on restore; the
// callbacks (either may be null) let the page redraw.
void SetContextCallbacks(void (*lost)(), void (*restored)());
bool IsContextLost();
// The drawing buffer's pixels after Flush: width x height RGBA, rows bottom up.
void ReadPixels(int width, int height, unsigned char* rgba);

// As CreateContext, with the WebGL version asked for: 2 or 1 alone, or 0 for WebGL 2
// where the browser offers it and WebGL 1 otherwise (what CreateContext does).
bool CreateContext(const char* canvasSelector, int version);
// The version of the context created: 1 or 2, 0 when there is none.
int ContextVersion();

// Draws everything gathered so far and waits until the browser has drawn it: for
// measurements only (a frame needs no more than Flush).
void Finish();

// What the layer drew since the last call, and how long the calls into WebGL took. The
// time is taken only once statistics have been asked for (two calls to the page's clock a
// draw): the first call gives it as 0.
struct Statistics {
    unsigned draws = 0;     // draw calls
    unsigned vertices = 0;  // vertices sent
    unsigned triangles = 0; // triangles drawn
    double milliseconds = 0.0;
};
Statistics TakeStatistics();

} // namespace webgl
