// The view window. It owns the whole scene: particles, box, camera, iso level, the node
// grid with its field, crossings and normals, and the rendering context. Every stage is
// a member function working on these members in place; each is defined in the folder of
// its subsystem (sim/, surface/, render/), the window aspects and the frame cycle here.
#pragma once

#include "Scene.h"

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
    int Tank() const;

    // Tick time of the start of the last frame, process-wide.
    static DWORD s_lastFrameTime;

    // ---- Stages, in the order Tick calls them --------------------------------------
    void PollKeys();
    void StepParticles();
    void InitGL();
    void SeedParticles();
    void SetupRenderState();
    void BuildDensityField();
    void FindCrossings();
    void ComputeNodeNormals();
    void ComputeCrossingNormals();
    void DrawWallCaps();
    void DrawInteriorCells();
    void DrawContainer();

    // Crossing of the iso level on the edge p1-p2; writes out only when it returns true.
    static bool EdgeCrossing(const Float3& p1, float d1, const Float3& p2, float d2, float iso, Float3& out);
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

    // ---- Scene state, in declaration order ----------------------------------------
    HGLRC m_hglrc;
    std::uint8_t m_glInitPending;
    int m_cx;
    int m_cy;
    float m_azimuth;
    float m_polar;
    float m_distance;
    float m_isoLevel;
    float m_density[GRID_NODES];
    Float3 m_nodePos[GRID_NODES];
    Float3 m_crossX[GRID_NODES];
    Float3 m_crossY[GRID_NODES];
    Float3 m_crossZ[GRID_NODES];
    Float3 m_crossNormalX[GRID_NODES];
    Float3 m_crossNormalY[GRID_NODES];
    Float3 m_crossNormalZ[GRID_NODES];
    Float3 m_nodeNormal[GRID_NODES];
    std::uint8_t m_hasCrossX[GRID_NODES];
    std::uint8_t m_hasCrossY[GRID_NODES];
    std::uint8_t m_hasCrossZ[GRID_NODES];
    Float3 m_pos[PARTICLE_COUNT];
    Float3 m_prevPos[PARTICLE_COUNT];
    Float3 m_vel[PARTICLE_COUNT];
    Float3 m_boxMax;
    Float3 m_boxMin;
    std::uint8_t m_dragging;
    int m_lastMouseX;
    int m_lastMouseY;

protected:
    DECLARE_MESSAGE_MAP()
};
