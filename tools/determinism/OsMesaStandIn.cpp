// Stands in for OSMesa beside the GL call recorder: contexts that can be made current on any
// buffer and into which nothing is drawn, so that the offscreen backend's own code runs
// unchanged without a GL library.
#include <GL/osmesa.h>

// The backend only passes the handle on; every context is this one.
struct osmesa_context {
};

namespace {
osmesa_context g_context;
}

OSMesaContext OSMesaCreateContextExt(GLenum, GLint, GLint, GLint, OSMesaContext)
{
    return &g_context;
}

GLboolean OSMesaMakeCurrent(OSMesaContext, void*, GLenum, GLsizei, GLsizei)
{
    return GL_TRUE;
}

void OSMesaDestroyContext(OSMesaContext)
{
}
