// Pictures for the check of the WebGL layer's batches (batch-test.js): primitives larger
// than a batch, which the layer splits and carries on in the next batch, against the same
// triangles drawn as primitives of their own with the batch emptied before it is full; and
// triangles from vertex arrays against the same ones between glBegin and glEnd. Each pair
// must come out the same to the bit. Drawn into the program's context after a frame.
#include <GL/gl.h>

#include <emscripten/emscripten.h>

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
// A batch holds 65,536 vertices, so each primitive is cut shortly before its end: its
// last vertices make large triangles, drawn without blending over what came before, so
// that one made of the wrong vertices shows.
constexpr int kDiscVertices = 65550;
constexpr int kDiscSlivers = 65520;
constexpr int kQuadColumns = 182;
constexpr int kQuadRows = 90; // 16,380 small quads, then 20 large ones: 65,600 vertices
constexpr int kLargeQuads = 20;

void DiscVertex(int k)
{
    if (k < kDiscSlivers) {
        const double a = 2.0 * kPi * k / kDiscSlivers;
        glColor4f(static_cast<float>(0.5 + 0.5 * std::cos(3.0 * a)), static_cast<float>(0.5 + 0.5 * std::sin(5.0 * a)),
                  0.6f, 0.8f);
        glVertex3f(static_cast<float>(0.45 * std::cos(a)), static_cast<float>(0.3 + 0.45 * std::sin(a)), 0.0f);
        return;
    }
    const int n = k - kDiscSlivers;
    const double a = 2.0 * kPi * (7 * n % 30) / 30.0;
    glColor4f(static_cast<float>(n % 3) / 2.0f, static_cast<float>(n % 5) / 4.0f, static_cast<float>(n % 7) / 6.0f,
              1.0f);
    glVertex3f(static_cast<float>(0.6 * std::cos(a)), static_cast<float>(0.3 + 0.6 * std::sin(a)), 0.0f);
}

// The corner c (0 to 3, counter-clockwise) of the quad in column i and row j; past the
// grid, large quads across it.
void QuadVertex(int i, int j, int c)
{
    if (j >= kQuadRows) {
        const int n = i;
        const float x0 = -0.9f + 0.08f * static_cast<float>(n);
        const float y0 = -0.9f + 0.03f * static_cast<float>(n % 7);
        const float corner[4][2] = {{x0, y0}, {x0 + 0.4f, y0 + 0.05f}, {x0 + 0.35f, y0 + 0.6f}, {x0 - 0.05f, y0 + 0.5f}};
        glNormal3f(static_cast<float>(c) * 0.3f, static_cast<float>(n % 4) * 0.2f, 1.0f);
        glColor4f(static_cast<float>(n % 4) / 3.0f, static_cast<float>(c) / 3.0f, 0.5f, 1.0f);
        glVertex3f(corner[c][0], corner[c][1], 0.0f);
        return;
    }
    const int x = i + (c == 1 || c == 2 ? 1 : 0);
    const int y = j + (c >= 2 ? 1 : 0);
    const float nx = static_cast<float>(std::sin(0.05 * x));
    const float ny = static_cast<float>(std::cos(0.07 * y));
    glNormal3f(nx, ny, 1.0f);
    glColor4f(0.2f + 0.003f * static_cast<float>(x), 0.3f, 0.9f - 0.008f * static_cast<float>(y), 1.0f);
    glVertex3f(-0.95f + 1.9f * static_cast<float>(x) / kQuadColumns, -0.95f + 0.9f * static_cast<float>(y) / kQuadRows,
               0.0f);
}

// Every quad in order: the grid, then the large ones.
template <typename Each>
void ForEachQuad(Each each)
{
    for (int j = 0; j < kQuadRows; ++j) {
        for (int i = 0; i < kQuadColumns; ++i)
            each(i, j);
    }
    for (int n = 0; n < kLargeQuads; ++n)
        each(n, kQuadRows);
}

// Lit triangles from vertex arrays, more than a batch holds: a strip of a wavy sheet, cut
// into triangles, each vertex with its own normal.
constexpr int kSheetColumns = 200;
constexpr int kSheetRows = 60; // 200 x 60 cells, two triangles each: 72,000 vertices
constexpr int kSheetVertices = kSheetColumns * kSheetRows * 6;
float g_sheetVertices[kSheetVertices * 3];
float g_sheetNormals[kSheetVertices * 3];

void MakeSheet()
{
    int v = 0;
    auto corner = [&](int i, int j) {
        const double x = -0.95 + 1.9 * i / kSheetColumns;
        const double y = -0.95 + 1.9 * j / kSheetRows;
        g_sheetVertices[3 * v] = static_cast<float>(x);
        g_sheetVertices[3 * v + 1] = static_cast<float>(y);
        g_sheetVertices[3 * v + 2] = 0.0f;
        g_sheetNormals[3 * v] = static_cast<float>(0.6 * std::sin(9.0 * x));
        g_sheetNormals[3 * v + 1] = static_cast<float>(0.6 * std::cos(7.0 * y));
        g_sheetNormals[3 * v + 2] = 1.0f;
        ++v;
    };
    for (int j = 0; j < kSheetRows; ++j) {
        for (int i = 0; i < kSheetColumns; ++i) {
            corner(i, j);
            corner(i + 1, j);
            corner(i + 1, j + 1);
            corner(i, j);
            corner(i + 1, j + 1);
            corner(i, j + 1);
        }
    }
}

} // namespace

extern "C" {

// The sheet drawn from vertex arrays in one glDrawArrays (1), or vertex by vertex between
// glBegin and glEnd (0); both must give the same picture. Returns the GL error after it.
EMSCRIPTEN_KEEPALIVE int harness_arrays_picture(int arrays)
{
    MakeSheet();
    glViewport(0, 0, 700, 700);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const GLfloat position[4] = {0.3f, 0.5f, 1.0f, 0.0f};
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHTING);
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    glColor4f(0.3f, 0.6f, 0.9f, 0.7f);
    if (arrays) {
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_NORMAL_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, g_sheetVertices);
        glNormalPointer(GL_FLOAT, 0, g_sheetNormals);
        glDrawArrays(GL_TRIANGLES, 0, kSheetVertices);
        glDisableClientState(GL_NORMAL_ARRAY);
        glDisableClientState(GL_VERTEX_ARRAY);
    } else {
        glBegin(GL_TRIANGLES);
        for (int k = 0; k < kSheetVertices; ++k) {
            glNormal3fv(g_sheetNormals + 3 * k);
            glVertex3fv(g_sheetVertices + 3 * k);
        }
        glEnd();
    }
    glDisable(GL_COLOR_MATERIAL);
    glDisable(GL_BLEND);
    glFinish();
    return static_cast<int>(glGetError());
}

// Draws the pattern over the whole view: whole (1) or as separate primitives (0).
EMSCRIPTEN_KEEPALIVE void harness_batch_picture(int whole)
{
    glViewport(0, 0, 700, 700);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // An unlit fan of thin triangles, then large ones.
    glDisable(GL_LIGHTING);
    if (whole) {
        glBegin(GL_POLYGON);
        for (int k = 0; k < kDiscVertices; ++k)
            DiscVertex(k);
        glEnd();
    } else {
        for (int k = 1; k + 1 < kDiscVertices; ++k) {
            glBegin(GL_POLYGON);
            DiscVertex(0);
            DiscVertex(k);
            DiscVertex(k + 1);
            glEnd();
            if (k % 1000 == 0)
                glFlush();
        }
    }

    // Lit quads, each vertex with its own normal and colour.
    const GLfloat position[4] = {0.3f, 0.5f, 1.0f, 0.0f};
    const GLfloat specular[4] = {0.6f, 0.6f, 0.6f, 1.0f};
    const GLfloat shininess[1] = {20.0f};
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glMaterialfv(GL_FRONT, GL_SPECULAR, specular);
    glMaterialfv(GL_FRONT, GL_SHININESS, shininess);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHTING);
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    if (whole)
        glBegin(GL_QUADS);
    int count = 0;
    ForEachQuad([&](int i, int j) {
        if (!whole)
            glBegin(GL_QUADS);
        for (int c = 0; c < 4; ++c)
            QuadVertex(i, j, c);
        if (!whole) {
            glEnd();
            if (++count % 1000 == 0)
                glFlush();
        }
    });
    if (whole)
        glEnd();
    glDisable(GL_COLOR_MATERIAL);
    glFinish();
}

} // extern "C"
