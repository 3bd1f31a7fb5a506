// The view window. It holds the scene (particles, box, camera, iso level, the node grid
// with its field, crossings and normals) and the rendering context, runs the frame cycle,
// polls the keys and handles the mouse and the size. The scene's stages are the scene's
// own; the view forwards to them. The drawing stages are the view's: they read what they
// draw from the scene. Each stage is defined in the folder of its subsystem (sim/,
// surface/, render/), the window aspects and the frame cycle here.
#pragma once

#include "scene/FluidScene.h"
#include "surface/PolygonArrays.h"

#include "framework/Afx.h"

#include <cstdint>

class CFluidView : public CWnd {
public:
    CFluidView();
    ~CFluidView() override;

    // Runs at most one frame: frames start more than FRAME_INTERVAL_MS apart.
    void Tick();

    // Draws the scene as the last frame left it and presents it, for a window that must
    // show or save its picture while no frame runs: no key poll, no step, no draw from the
    // random source, no member changed, so the scene and every later frame stay as they
    // would be without it. The light stands where the last frame put it, so the picture is
    // that frame's, pixel for pixel, at the same size; only GL calls the frames make. Nothing
    // before the first frame; after a reset, until the next frame seeds the scene, the
    // cleared scene: a black picture.
    void Redraw();

    // The scene as at the program's start, the random source included; the window, its
    // size and the pacing of frames stay. The next frame is a first frame again: it makes
    // the context anew and seeds the particles.
    void Reset();
    // Reset into tank `tank` (DEFAULT_TANK to MAX_TANK): the scene as at the program's start
    // in that tank. False, with the scene as it was, when the tank cannot be made (its
    // arrays cannot be had). Reset() keeps the tank.
    bool ResetIntoTank(int tank);
    int Tank() const { return m_scene.Tank(); }

    // Tick time of the start of the last frame, process-wide.
    static DWORD s_lastFrameTime;

    // ---- Stages, in the order Tick calls them --------------------------------------
    void PollKeys();
    void StepParticles() { m_scene.StepParticles(); }
    void InitGL();
    void SeedParticles() { m_scene.SeedParticles(); }
    void SetupRenderState();
    void BuildDensityField() { m_scene.BuildDensityField(); }
    void FindCrossings() { m_scene.FindCrossings(); }
    void ComputeNodeNormals() { m_scene.ComputeNodeNormals(); }
    void ComputeCrossingNormals() { m_scene.ComputeCrossingNormals(); }
    void DrawWallCaps();
    void DrawInteriorCells();
    void DrawContainer();

    static bool EdgeCrossing(const Float3& p1, float d1, const Float3& p2, float d2, float iso, Float3& out)
    {
        return FluidScene::EdgeCrossing(p1, d1, p2, d2, iso, out);
    }
    // Draws up to 12 points as one polygon ordered by angle around their centroid;
    // reorders points and normals in place.
    void DrawCellPolygon(Float3* points, Float3* normals, const Float3& reference, int count);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);

    // ---- State, in declaration order -----------------------------------------------
    HGLRC m_hglrc;
    std::uint8_t m_glInitPending;
    int m_cx;
    int m_cy;
    FluidScene m_scene;
    std::uint8_t m_dragging;
    int m_lastMouseX;
    int m_lastMouseY;
    // What Page Up and Page Down change the camera distance by, and how far a drag moves
    // the box a pixel: today's values times the tank, each one float operation.
    float m_distanceKeyStep;
    float m_dragScale;
    // The wall caps and interior cells of tanks 2 to 5, built on every thread.
    PolygonArrays m_polygons;

protected:
    DECLARE_MESSAGE_MAP()

private:
    // The window's side of a reset: the random source, the first-frame flag, the drag and
    // the input steps of the scene's tank.
    void ResetWindowState();
    void ScaleInputToTank();
};
