// On Windows, code compiled against <GL/gl.h> and <GL/glu.h> calls every entry point
// through its import slot (__imp_NAME) rather than by name. The recorder fills those
// slots with its own entry points, so that the calls land here and the system's
// opengl32.dll and glu32.dll are never reached.
#include <GL/gl.h>
#include <GL/glu.h>

#define GLREC_IMPORT(name) extern "C" { void* __imp_##name = reinterpret_cast<void*>(&name); }

GLREC_IMPORT(glBegin)
GLREC_IMPORT(glEnd)
GLREC_IMPORT(glVertex3f)
GLREC_IMPORT(glVertex3fv)
GLREC_IMPORT(glNormal3f)
GLREC_IMPORT(glNormal3fv)
GLREC_IMPORT(glColor4f)
GLREC_IMPORT(glEnable)
GLREC_IMPORT(glDisable)
GLREC_IMPORT(glBlendFunc)
GLREC_IMPORT(glLightfv)
GLREC_IMPORT(glLightf)
GLREC_IMPORT(glMaterialfv)
GLREC_IMPORT(glMaterialf)
GLREC_IMPORT(glLightModelf)
GLREC_IMPORT(glColorMaterial)
GLREC_IMPORT(glClearColor)
GLREC_IMPORT(glClear)
GLREC_IMPORT(glClearDepth)
GLREC_IMPORT(glDepthFunc)
GLREC_IMPORT(glCullFace)
GLREC_IMPORT(glMatrixMode)
GLREC_IMPORT(glLoadIdentity)
GLREC_IMPORT(glViewport)
GLREC_IMPORT(glEnableClientState)
GLREC_IMPORT(glDisableClientState)
GLREC_IMPORT(glVertexPointer)
GLREC_IMPORT(glNormalPointer)
GLREC_IMPORT(glDrawArrays)
GLREC_IMPORT(glFinish)
GLREC_IMPORT(glFlush)
GLREC_IMPORT(glGetError)
GLREC_IMPORT(gluPerspective)
GLREC_IMPORT(gluLookAt)
