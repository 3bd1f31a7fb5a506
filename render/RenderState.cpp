// The per-frame render state: light, material, blending, cleared buffers, projection,
// viewport and camera. Every switch is set anew, so each frame starts from the same state.
#include "view/FluidView.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "math/CrMath.h"

namespace {

// A directional light from (5, 1, 5).
constexpr GLfloat LIGHT_POSITION[4] = {500.0f, 100.0f, 500.0f, 0.0f};
constexpr GLfloat MATERIAL_SPECULAR[4] = {0.5f, 0.5f, 0.5f, 1.0f};
constexpr GLfloat MATERIAL_SHININESS[1] = {10.0f};
constexpr GLfloat MATERIAL_EMISSION[4] = {0.0f, 0.0f, 0.0f, 1.0f};
constexpr GLfloat LIGHT_AMBIENT[4] = {0.2f, 0.2f, 0.2f, 1.0f};
constexpr GLfloat LIGHT_DIFFUSE[4] = {0.9f, 0.9f, 0.9f, 1.0f};
// Any non-zero value turns the local viewer on.
constexpr GLfloat LOCAL_VIEWER = 0.9f;

constexpr GLdouble FIELD_OF_VIEW = 60.0;
constexpr GLdouble NEAR_PLANE = 0.1;
constexpr GLdouble FAR_PLANE = 500.0;

} // namespace

void CFluidView::SetupRenderState()
{
    // Placed under the previous frame's camera, so the light stays fixed in the world.
    glLightfv(GL_LIGHT0, GL_POSITION, LIGHT_POSITION);
    glMaterialfv(GL_FRONT, GL_SPECULAR, MATERIAL_SPECULAR);
    glMaterialfv(GL_FRONT, GL_SHININESS, MATERIAL_SHININESS);
    glMaterialfv(GL_FRONT, GL_EMISSION, MATERIAL_EMISSION);
    glLightfv(GL_LIGHT0, GL_AMBIENT, LIGHT_AMBIENT);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, LIGHT_DIFFUSE);
    glEnable(GL_LIGHT0);
    glLightModelf(GL_LIGHT_MODEL_LOCAL_VIEWER, LOCAL_VIEWER);
    glEnable(GL_LIGHTING);
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(FIELD_OF_VIEW, double(m_cx) / double(m_cy), NEAR_PLANE, FAR_PLANE);
    glViewport(0, 0, m_cx, m_cy);

    // The camera circles the origin: polar angle from +z, azimuth from +x, z up.
    const double d = m_scene.m_distance;
    const double theta = m_scene.m_polar;
    const double phi = m_scene.m_azimuth;
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt((d * crmath::Sin(theta)) * crmath::Cos(phi), (d * crmath::Sin(theta)) * crmath::Sin(phi), d * crmath::Cos(theta), 0.0,
              0.0, 0.0, 0.0, 0.0, 1.0);
    glDisable(GL_CULL_FACE);
}
