// Keyboard and mouse: held keys turn and zoom the camera and move the iso level once per
// frame; a left-button drag moves the box in the plane of the screen.
#include "view/FluidView.h"

#include "framework/System.h"
#include "math/CrMath.h"

namespace {

struct KeyBinding {
    int vKey;
    float CFluidView::*member;
    float change;
};

// Tested in this order; each change is stored before the next key is read.
const KeyBinding kKeys[] = {
    {VK_LEFT, &CFluidView::m_azimuth, CAMERA_KEY_STEP},
    {VK_RIGHT, &CFluidView::m_azimuth, -CAMERA_KEY_STEP},
    {VK_UP, &CFluidView::m_polar, CAMERA_KEY_STEP},
    {VK_DOWN, &CFluidView::m_polar, -CAMERA_KEY_STEP},
    {VK_NEXT, &CFluidView::m_distance, CAMERA_KEY_STEP},
    {VK_PRIOR, &CFluidView::m_distance, -CAMERA_KEY_STEP},
    {'W', &CFluidView::m_isoLevel, -ISO_KEY_STEP},
    {'S', &CFluidView::m_isoLevel, ISO_KEY_STEP},
};

} // namespace

void CFluidView::PollKeys()
{
    for (const KeyBinding& key : kKeys) {
        if (GetAsyncKeyState(key.vKey) < 0)
            this->*key.member = this->*key.member + key.change;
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

        const double s = dx * static_cast<double>(DRAG_SCALE);
        const double t = dy * -static_cast<double>(DRAG_SCALE);
        const double phi = m_azimuth;
        const double offset[3] = {-s * crmath::Sin(phi), s * crmath::Cos(phi), t};
        float* corners[2][3] = {{&m_boxMax.x, &m_boxMax.y, &m_boxMax.z}, {&m_boxMin.x, &m_boxMin.y, &m_boxMin.z}};
        for (auto& corner : corners) {
            for (int k = 0; k < 3; ++k)
                *corner[k] = static_cast<float>(static_cast<double>(*corner[k]) + offset[k]);
        }
    }
    CWnd::OnMouseMove(nFlags, point);
}
