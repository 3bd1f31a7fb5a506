// Keyboard and mouse: held keys turn and zoom the camera and move the iso level once per
// frame; a left-button drag moves the box in the plane of the screen.
#include "view/FluidView.h"

#include "framework/System.h"
#include "math/CrMath.h"

namespace {

struct KeyBinding {
    int vKey;
    float FluidScene::*member;
    float change;
};

} // namespace

// A tank k times the default box on each axis: the camera moves k times as far a key and
// the box k times as far a pixel, so the box follows the hand on the screen as in tank 1.
// Each is one float multiplication, exact for tank 1.
void CFluidView::ScaleInputToTank()
{
    const float k = static_cast<float>(m_scene.Tank());
    m_distanceKeyStep = k * CAMERA_KEY_STEP;
    m_dragScale = k * DRAG_SCALE;
}

void CFluidView::PollKeys()
{
    // Tested in this order; each change is stored before the next key is read.
    const KeyBinding keys[] = {
        {VK_LEFT, &FluidScene::m_azimuth, CAMERA_KEY_STEP},
        {VK_RIGHT, &FluidScene::m_azimuth, -CAMERA_KEY_STEP},
        {VK_UP, &FluidScene::m_polar, CAMERA_KEY_STEP},
        {VK_DOWN, &FluidScene::m_polar, -CAMERA_KEY_STEP},
        {VK_NEXT, &FluidScene::m_distance, m_distanceKeyStep},
        {VK_PRIOR, &FluidScene::m_distance, -m_distanceKeyStep},
        {'W', &FluidScene::m_isoLevel, -ISO_KEY_STEP},
        {'S', &FluidScene::m_isoLevel, ISO_KEY_STEP},
    };
    for (const KeyBinding& key : keys) {
        if (GetAsyncKeyState(key.vKey) < 0)
            m_scene.*key.member = m_scene.*key.member + key.change;
    }
}

void CFluidView::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_dragging = 1;
    m_lastMouseX = point.x;
    m_lastMouseY = point.y;
    CWnd::OnLButtonDown(nFlags, point);
}

void CFluidView::OnLButtonUp(UINT nFlags, CPoint point)
{
    m_dragging = 0;
    CWnd::OnLButtonUp(nFlags, point);
}

void CFluidView::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_dragging) {
        // Differences in 64 bits: no wrap-around for any pair of client coordinates.
        const double dx = static_cast<double>(static_cast<long long>(point.x) - m_lastMouseX);
        const double dy = static_cast<double>(static_cast<long long>(point.y) - m_lastMouseY);
        m_lastMouseX = point.x;
        m_lastMouseY = point.y;

        const double s = dx * static_cast<double>(m_dragScale);
        const double t = dy * -static_cast<double>(m_dragScale);
        const double phi = m_scene.m_azimuth;
        const double offset[3] = {-s * crmath::Sin(phi), s * crmath::Cos(phi), t};
        Float3& boxMax = m_scene.m_boxMax;
        Float3& boxMin = m_scene.m_boxMin;
        float* corners[2][3] = {{&boxMax.x, &boxMax.y, &boxMax.z}, {&boxMin.x, &boxMin.y, &boxMin.z}};
        for (auto& corner : corners) {
            for (int k = 0; k < 3; ++k)
                *corner[k] = static_cast<float>(static_cast<double>(*corner[k]) + offset[k]);
        }
    }
    CWnd::OnMouseMove(nFlags, point);
}
