// The session of the program: its recording (--record), the file it plays in place of
// the user's input (--play) and the state dump at its normal end (--dump-state); on the
// page, recordings and played texts chosen while it runs.
//
// A played file is delivered as the offscreen runner delivers its script, so that both
// reach the same scene state: before frame F (once F - 1 frames have been presented) the
// lines of frame F go out at the next idle call, key lines setting the key state that the
// polls see, mouse and size lines sent to the view, commands sent to the main frame. The
// view starts at the script's start size. While the file plays, the user's keys, mouse,
// sizes and session commands are held back; the exit command and the close box still end
// the program, and Stop Playing ends the playing. Once the frame of the last line has been
// presented, or on Stop Playing, the window goes on live: the view is told its real size if
// the scene holds another.
//
// The recording writes what reached the scene, played or live, so recording a played file
// gives an equivalent file.
//
// Chosen while the program runs, a recording or a played text starts from the reset scene,
// which is the scene of the program's start but for the window's size and the pacing of
// frames: the recording says the size in its first line, and the played text counts its
// frames from the reset on.
#include "Session.h"

#include "Afx.h"
#include "Backend.h"
#include "BackendCalls.h"
#include "FileSystem.h"
#include "Gdi.h"
#include "OutputPaths.h"
#include "Script.h"
#include "SessionRecorder.h"
#include "System.h"
#include "UserText.h"

#include <array>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

std::string g_recordPath;
std::FILE* g_recordFile = nullptr;
std::unique_ptr<SessionRecorder> g_recorder;
std::string g_dumpDir;
AfxStateDumper g_dumper = nullptr;
bool g_ended = false;
bool g_dumpFailed = false;
std::uint64_t g_presented = 0;
bool g_redrawing = false;
bool g_redrawPresented = false;
// The frames presented before the text that plays now began.
std::uint64_t g_playBase = 0;
// The tank the scene was last reset into by a tank command, 0 while it is the default one;
// the tank of --tank, 0 without it; and that tank while it waits for the first frame.
int g_tank = 0;
int g_sessionTank = 0;
int g_startTank = 0;

struct Playing {
    std::vector<ScriptEvent> events;
    std::size_t next = 0;
    bool active = false;
    bool started = false;   // the view has had the start size
    bool delivering = false; // inside a delivery: an about box must not deliver the next lines
    std::array<bool, 256> keys{};
    int cx = 0; // the size the scene was last given
    int cy = 0;
};
Playing g_play;

// The view still exists while the end is being asked for.
void DumpAtEnd()
{
    if (g_dumpDir.empty())
        return;
    std::string error = "the view is gone";
    if (g_dumper == nullptr || AfxGetView() == nullptr || !g_dumper(g_dumpDir, error)) {
        std::fprintf(stderr, "aquabox: %s\n", error.c_str());
        g_dumpFailed = true;
    }
}

void GoLive();

// Records the message, holds the user's input back while a file plays, and dumps before
// the exit. played: the message comes from the file.
LRESULT Deliver(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam, bool played)
{
    CWnd* pMain = AfxGetMainWnd();
    const bool toFrame = pMain != nullptr && pWnd == pMain;
    const bool toView = !toFrame && pWnd != nullptr && pWnd == AfxGetView();
    if (g_ended || (!toFrame && !toView))
        return pWnd->SendMessage(message, wParam, lParam);
    const bool held = g_play.active && !played;
    if (toView) {
        if (held)
            return 0;
        if (message == WM_SIZE && g_play.active) {
            g_play.cx = AfxPairLo(lParam);
            g_play.cy = AfxPairHi(lParam);
        }
        if (g_recorder != nullptr)
            g_recorder->ViewMessage(message, lParam);
        return pWnd->SendMessage(message, wParam, lParam);
    }
    // The close box ends the program as the exit command does.
    UINT command = 0;
    if (message == WM_COMMAND)
        command = static_cast<UINT>(wParam);
    else if (message == WM_CLOSE)
        command = ID_APP_EXIT;
    // Stop Playing is the user's one command that a played text does not hold back: what
    // the scene holds now goes on live.
    if (command == ID_SESSION_STOP_PLAYING) {
        if (held)
            GoLive();
        return 0;
    }
    if (held && AfxHeldWhilePlaying(command))
        return 0;
    if (g_recorder != nullptr)
        g_recorder->Command(command);
    if (const int tank = AfxTankOfCommand(command))
        g_tank = tank;
    if (command == ID_APP_EXIT) {
        g_ended = true;
        g_play.active = false;
        DumpAtEnd();
    }
    return pWnd->SendMessage(message, wParam, lParam);
}

// The scene gets the size; the window follows where it can.
void PlaySize(int cx, int cy)
{
    CWnd* pView = AfxGetView();
    if (pView == nullptr)
        return;
    Deliver(pView, WM_SIZE, AfxSizeType(cx, cy), AfxPackPair(cx, cy), true);
    AfxBackendSetClientSize(pView->m_hWnd, cx, cy);
}

void PlayMouse(UINT message, int x, int y)
{
    if (CWnd* pView = AfxGetView())
        Deliver(pView, message, message == WM_LBUTTONDOWN ? MK_LBUTTON : 0, AfxPackPair(x, y), true);
}

void PlayCommand(UINT id)
{
    if (CWnd* pMain = AfxGetMainWnd())
        Deliver(pMain, WM_COMMAND, id, 0, true);
}

void Play(const ScriptEvent& ev)
{
    switch (ev.action) {
    case ScriptAction::Key:
        if (ev.a >= 0 && ev.a < static_cast<int>(g_play.keys.size()))
            g_play.keys[static_cast<std::size_t>(ev.a)] = ev.b != 0;
        break;
    case ScriptAction::LButtonDown:
        PlayMouse(WM_LBUTTONDOWN, ev.a, ev.b);
        break;
    case ScriptAction::LButtonUp:
        PlayMouse(WM_LBUTTONUP, ev.a, ev.b);
        break;
    case ScriptAction::MouseMove:
        PlayMouse(WM_MOUSEMOVE, ev.a, ev.b);
        break;
    case ScriptAction::Size:
        PlaySize(ev.a, ev.b);
        break;
    case ScriptAction::CommandAbout:
        PlayCommand(ID_APP_ABOUT);
        break;
    case ScriptAction::CommandExit:
        PlayCommand(ID_APP_EXIT);
        break;
    case ScriptAction::CommandReset:
        PlayCommand(ID_FILE_RESET);
        break;
    case ScriptAction::Tank:
        PlayCommand(AfxTankCommand(ev.a));
        break;
    }
}

// From here on the user's input reaches the scene. A scene that holds another size than the
// window's gets the window's, and the backend is told so, as it is of every played size (a
// window that has that size already stays as it is).
void GoLive()
{
    g_play.active = false;
    g_play.keys.fill(false);
    CWnd* pView = AfxGetView();
    if (pView == nullptr)
        return;
    CRect client;
    pView->GetClientRect(&client);
    const int cx = client.right - client.left;
    const int cy = client.bottom - client.top;
    if (cx != g_play.cx || cy != g_play.cy) {
        Deliver(pView, WM_SIZE, AfxSizeType(cx, cy), AfxPackPair(cx, cy), false);
        AfxBackendSetClientSize(pView->m_hWnd, cx, cy);
    }
}

void PlayDue()
{
    // --tank without a file to play: the first frame's tank line, recorded as a played one.
    if (g_startTank != 0 && AfxGetMainWnd() != nullptr && AfxGetView() != nullptr) {
        PlayCommand(AfxTankCommand(g_startTank));
        g_startTank = 0;
    }
    if (!g_play.active || g_play.delivering || AfxGetView() == nullptr)
        return;
    g_play.delivering = true;
    if (!g_play.started) {
        g_play.started = true;
        PlaySize(kScriptViewWidth, kScriptViewHeight);
    }
    const std::uint64_t played = g_presented - g_playBase;
    while (g_play.active && g_play.next < g_play.events.size() &&
           g_play.events[g_play.next].frame <= played + 1)
        Play(g_play.events[g_play.next++]);
    g_play.delivering = false;
    if (g_play.active && g_play.next == g_play.events.size() &&
        (g_play.events.empty() || played >= g_play.events.back().frame))
        GoLive();
}

// The recording in the file just opened as g_recordFile.
void BeginRecording(const std::string& path)
{
    g_recordPath = path;
    g_recorder = std::make_unique<SessionRecorder>(g_recordFile);
    // The commands that replay it where it was made (Windows ships no offscreen runner).
#ifdef _WIN32
    std::fputs("# aquabox session: replay with aquabox --play <this file>\n", g_recordFile);
#else
    std::fputs("# aquabox session: replay with aquabox --play <this file>, or with\n"
               "# aquabox-offscreen --input <this file> --frames <its last frame>\n",
               g_recordFile);
#endif
    std::fflush(g_recordFile);
}

bool OpenRecording(const std::string& path, bool force, std::FILE* err)
{
    std::string why;
    switch (AfxOpenNewFile(path, force, g_recordFile, why)) {
    case AfxOutcome::Done:
        break;
    case AfxOutcome::Exists:
        std::fprintf(err, "aquabox: the recording %s exists already (--force replaces it)\n", QuotedPath(path).c_str());
        return false;
    case AfxOutcome::Failed:
        std::fprintf(err, "aquabox: cannot write the recording %s: %s\n", QuotedPath(path).c_str(), why.c_str());
        return false;
    }
    BeginRecording(path);
    return true;
}

// Closes the recording; false when any of it could not be written.
bool CloseRecording()
{
    g_recorder->Finish();
    const bool good = g_recorder->Good() && std::fclose(g_recordFile) == 0;
    g_recordFile = nullptr;
    g_recorder.reset();
    return good;
}

// The view as at the program's start, through the frame's reset command. played: the
// reset is part of the session (a played text), and so reaches a recording; a played text
// starts in the tank of --tank (the default one without it), as its replay with the same
// --tank does, a tank command in place of the reset where the view is in another.
void ResetScene(bool played)
{
    CWnd* pMain = AfxGetMainWnd();
    if (pMain == nullptr)
        return;
    if (!played) {
        pMain->SendMessage(WM_COMMAND, ID_FILE_RESET);
        return;
    }
    const int start = g_sessionTank != 0 ? g_sessionTank : 1;
    g_startTank = 0;
    Deliver(pMain, WM_COMMAND, start != (g_tank != 0 ? g_tank : 1) ? AfxTankCommand(start) : ID_FILE_RESET, 0, true);
}

} // namespace

bool AfxStartSession(const AfxSessionOptions& options, std::FILE* err)
{
    std::string error;
    if (!options.playPath.empty()) {
        std::string text;
        if (!ReadScriptFile(options.playPath, text, error)) {
            std::fprintf(err, "aquabox: %s\n", error.c_str());
            return false;
        }
        if (!ParseScript(text, g_play.events, error)) {
            std::fprintf(err, "aquabox: %s:%s\n", PrintablePath(options.playPath).c_str(), error.c_str());
            return false;
        }
        g_play.active = true;
    }
    // A file to play starts with --tank's line; without one, the line is delivered alone.
    std::vector<ScriptEvent> start;
    AfxApplySharedOptions(options, g_play.active ? g_play.events : start);
    g_sessionTank = options.tank;
    if (!start.empty())
        g_startTank = start.front().a;
    if (!options.dumpDir.empty() &&
        (!CheckFolder(options.dumpDir, "state", error) || !CreateFolders({options.dumpDir}, error))) {
        std::fprintf(err, "aquabox: %s\n", error.c_str());
        return false;
    }
    g_dumpDir = options.dumpDir;
    return options.recordPath.empty() || OpenRecording(options.recordPath, options.force, err);
}

int AfxEndSession(int status)
{
    if (g_recordFile != nullptr) {
        if (!CloseRecording()) {
            std::fprintf(stderr, "aquabox: the recording %s could not be written completely\n",
                         QuotedPath(g_recordPath).c_str());
            status = 1;
        }
    }
    return g_dumpFailed ? 1 : status;
}

LRESULT AfxDeliverMessage(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return Deliver(pWnd, message, wParam, lParam, false);
}

BOOL AfxRunIdle(LONG lCount)
{
    PlayDue();
    CWinApp* pApp = AfxGetApp();
    if (g_ended || pApp == nullptr || AfxGetMainWnd() == nullptr)
        return FALSE;
    return pApp->OnIdle(lCount);
}

bool AfxStartRecording(const std::string& path, std::string& error)
{
    std::uint64_t frames = 0;
    if (g_recordFile != nullptr && !AfxStopRecording(frames, error))
        return false;
    error.clear();
    if (g_ended)
        return error = "the program has ended", false;
    ResetScene(false);
    std::string why;
    if (AfxOpenNewFile(path, true, g_recordFile, why) != AfxOutcome::Done)
        return error = "cannot write the recording " + QuotedPath(path) + ": " + why, false;
    BeginRecording(path);
    if (CWnd* pView = AfxGetView()) {
        CRect client;
        pView->GetClientRect(&client);
        g_recorder->ViewMessage(WM_SIZE, AfxPackPair(client.right - client.left, client.bottom - client.top));
    }
    // The reset kept the tank: the replay starts in it too.
    if (g_tank != 0)
        g_recorder->Command(AfxTankCommand(g_tank));
    return true;
}

bool AfxStopRecording(std::uint64_t& frames, std::string& error)
{
    frames = 0;
    if (g_recordFile == nullptr)
        return true;
    frames = g_recorder->Frame() - 1;
    g_recorder->Stop();
    if (!CloseRecording())
        return error = "the recording " + QuotedPath(g_recordPath) + " could not be written completely", false;
    return true;
}

bool AfxIsRecording()
{
    return g_recordFile != nullptr;
}

bool AfxPlayScript(const std::string& name, const std::string& text, std::string& error)
{
    std::vector<ScriptEvent> events;
    if (!ParseScript(text, events, error)) {
        error = PrintablePath(name) + ":" + error;
        return false;
    }
    if (g_ended)
        return error = "the program has ended", false;
    ResetScene(true);
    g_play = Playing{};
    g_play.events = std::move(events);
    g_play.active = true;
    g_playBase = g_presented;
    return true;
}

bool AfxIsPlaying()
{
    return g_play.active;
}

bool AfxHeldWhilePlaying(UINT id)
{
    return (id != ID_APP_EXIT && SessionRecorder::IsSessionCommand(id)) || id == ID_SESSION_RECORD ||
           id == ID_SESSION_PLAY;
}

std::uint64_t AfxFramesPresented()
{
    return g_presented;
}

bool AfxDumpStateNow(std::string& error)
{
    if (g_ended)
        return true;
    if (g_dumpDir.empty())
        return error = "there is no folder for the state", false;
    error = "the view is gone";
    return g_dumper != nullptr && AfxGetView() != nullptr && g_dumper(g_dumpDir, error);
}

void AfxSetStateDumper(AfxStateDumper dumper)
{
    g_dumper = dumper;
}

SHORT AfxSessionGetAsyncKeyState(int vKey)
{
    bool down = false;
    SHORT state = 0;
    if (g_play.active) {
        down = vKey >= 0 && vKey < static_cast<int>(g_play.keys.size()) && g_play.keys[static_cast<std::size_t>(vKey)];
        state = down ? static_cast<SHORT>(0x8000) : 0;
    } else {
        state = AfxBackendGetAsyncKeyState(vKey);
        down = state < 0;
    }
    if (g_recorder != nullptr && !g_ended)
        g_recorder->KeyPolled(vKey, down);
    return state;
}

BOOL AfxRedrawWindow(CWnd* pWnd)
{
    if (pWnd == nullptr || pWnd->m_hWnd == nullptr || g_redrawing)
        return FALSE;
    struct Scope {
        Scope() { g_redrawing = true; g_redrawPresented = false; }
        ~Scope() { g_redrawing = false; }
    } scope;
    pWnd->SendMessage(WM_PAINT);
    return g_redrawPresented ? TRUE : FALSE;
}

BOOL AfxInRedraw()
{
    return g_redrawing ? TRUE : FALSE;
}

BOOL AfxSessionSwapBuffers(HDC hdc)
{
    const BOOL presented = AfxBackendSwapBuffers(hdc);
    if (presented == FALSE)
        return FALSE;
    if (g_redrawing) {
        g_redrawPresented = true;
        return TRUE;
    }
    ++g_presented;
    if (g_recorder != nullptr && !g_ended)
        g_recorder->FramePresented();
    return TRUE;
}
