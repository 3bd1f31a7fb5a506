// Stands in for OSMesa beside the offscreen backend's own sources: its one context is the
// WebGL context of the page's canvas, and the buffer it is made current on is the canvas's
// drawing buffer, sized as the backend's buffer is, so the picture lies in its lower left
// corner as it does in OSMesa's.
#include "PictureHarness.h"

#include "framework/web/gl/WebGL.h"

#include <emscripten/emscripten.h>
#include <GL/osmesa.h>

struct osmesa_context {
};

namespace {

osmesa_context g_context;

// The canvas's drawing buffer follows the size the context is made current at.
EM_JS(void, SizeCanvas, (const char* selector, int width, int height), {
    var canvas = document.querySelector(UTF8ToString(selector));
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
    canvas.style.width = width / devicePixelRatio + 'px';
    canvas.style.height = height / devicePixelRatio + 'px';
});

} // namespace

OSMesaContext OSMesaCreateContextExt(GLenum, GLint, GLint, GLint, OSMesaContext)
{
    return webgl::CreateContext(harness::kCanvas, harness::WebGLVersion()) ? &g_context : nullptr;
}

GLboolean OSMesaMakeCurrent(OSMesaContext context, void*, GLenum, GLsizei width, GLsizei height)
{
    if (context == nullptr)
        return GL_TRUE;
    SizeCanvas(harness::kCanvas, width, height);
    return webgl::MakeCurrent() ? GL_TRUE : GL_FALSE;
}

void OSMesaDestroyContext(OSMesaContext)
{
    webgl::DeleteContext();
}
