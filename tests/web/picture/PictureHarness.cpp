// The picture harness: the program's frame cycle in the browser on a script of input, as
// aquabox-offscreen runs it (its window and system sources: the virtual clock, the
// scripted keys and mouse), drawn through the WebGL layer into the page's canvas. The
// node driver (picture-test.js) calls these functions in the page and compares the
// pictures with aquabox-offscreen's.
//
//   harness_start(script, webglVersion)  parses the script and starts the program (the
//                                        context is made by the first frame): 0, or 1
//                                        with harness_message() saying why not
//   harness_run(frame)                   runs the frames up to that one; the frames run
//   harness_read()                       the picture presented last, read back from WebGL:
//                                        harness_width() x harness_height() RGBA, bottom up
//   harness_context(out)                 whether the context is lost, and how often the
//                                        lost and restored callbacks came
#include "PictureHarness.h"

#include "framework/Script.h"
#include "framework/offscreen/Offscreen.h"
#include "framework/offscreen/ScriptRun.h"
#include "framework/web/gl/WebGL.h"

#include <emscripten/emscripten.h>
#include <malloc.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

int g_version = 0;
std::vector<ScriptEvent> g_events;
offscreen::ScriptRun g_run(g_events);
bool g_started = false;
std::string g_message;
std::vector<unsigned char> g_picture;
int g_width = 0;
int g_height = 0;
int g_lostCalls = 0;
int g_restoredCalls = 0;

void OnLost()
{
    ++g_lostCalls;
}

void OnRestored()
{
    ++g_restoredCalls;
}

} // namespace

int harness::WebGLVersion()
{
    return g_version;
}

extern "C" {

EMSCRIPTEN_KEEPALIVE int harness_start(const char* script, int webglVersion)
{
    g_version = webglVersion;
    if (g_started) {
        g_message = "the harness runs one script a page";
        return 1;
    }
    if (!ParseScript(script, g_events, g_message))
        return 1;
    webgl::SetContextCallbacks(OnLost, OnRestored);
    if (!offscreen::Start(kScriptViewWidth, kScriptViewHeight)) {
        g_message = "the program did not start";
        return 1;
    }
    g_started = true;
    return 0;
}

EMSCRIPTEN_KEEPALIVE const char* harness_message()
{
    return g_message.c_str();
}

// As aquabox-offscreen: the events of a frame are delivered before it runs; the program's
// exit ends the run.
EMSCRIPTEN_KEEPALIVE int harness_run(int lastFrame)
{
    if (g_started)
        g_run.RunTo(static_cast<std::uint64_t>(lastFrame));
    return static_cast<int>(g_run.Frames());
}

EMSCRIPTEN_KEEPALIVE unsigned char* harness_read()
{
    const offscreen::Image image = offscreen::PresentedImage();
    g_width = image.width;
    g_height = image.height;
    g_picture.resize(static_cast<std::size_t>(g_width) * static_cast<std::size_t>(g_height) * 4);
    webgl::ReadPixels(g_width, g_height, g_picture.data());
    return g_picture.data();
}

EMSCRIPTEN_KEEPALIVE int harness_width()
{
    return g_width;
}

EMSCRIPTEN_KEEPALIVE int harness_height()
{
    return g_height;
}

EMSCRIPTEN_KEEPALIVE int harness_webgl_version()
{
    return webgl::ContextVersion();
}

EMSCRIPTEN_KEEPALIVE void harness_context(int* out)
{
    out[0] = webgl::IsContextLost() ? 1 : 0;
    out[1] = g_lostCalls;
    out[2] = g_restoredCalls;
}

// Waits until the browser has drawn every frame run so far.
EMSCRIPTEN_KEEPALIVE void harness_finish()
{
    webgl::Finish();
}

// What the WebGL layer drew since the last call: draws, vertices, triangles, milliseconds.
EMSCRIPTEN_KEEPALIVE void harness_statistics(double* out)
{
    const webgl::Statistics s = webgl::TakeStatistics();
    out[0] = s.draws;
    out[1] = s.vertices;
    out[2] = s.triangles;
    out[3] = s.milliseconds;
}

// The bytes the program holds on the heap now.
EMSCRIPTEN_KEEPALIVE double harness_heap_in_use()
{
    return static_cast<double>(mallinfo().uordblks);
}

} // extern "C"

int main()
{
    return 0;
}
