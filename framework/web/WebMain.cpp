// Page backend: start-up, the frame cycle on the browser's animation frames, the page's
// session and the end of the program.
//
// Provides: main, which chooses the language (Japanese where the browser's languages put
// it before English, else the embedded English catalogue), starts the session with its
// state dump in the page's memory file system, plays a text the page was opened with
// (index.html?play=FILE or a link's #s=) in the tank and on the threads the address names
// (?tank=K, ?threads=N, as --tank and --threads), and runs InitInstance; one idle call of the
// application per animation frame while it asks for more (the view's own pacing makes
// frames at least 31 ms apart, and Sleep returns at once), none while a dialog, a message
// box or a menu is open or the tab is hidden, and no catching up afterwards; the input of
// the page's events delivered through the session; the page's session commands (Record
// Session, which starts a recording from the reset scene and, chosen again, downloads it
// as session.txt; Play Session..., a file chosen or dropped, played as --play plays it;
// Stop Playing, enabled while a text plays; Copy Link); window.aquabox.dumpState; and the
// end: File > Exit or a played exit ends the program, a recording that runs is downloaded,
// and the page says that it has ended and offers to start it again; a failure (no WebGL) shows its message in the page.
// Leaves out: a command line, settings, and any language but Japanese and English.
#include "framework/Backend.h"
#include "framework/BackendCalls.h"
#include "framework/FileSystem.h"
#include "framework/Script.h"
#include "framework/Session.h"
#include "framework/Translation.h"
#include "framework/web/WebInternal.h"

#include <emscripten/emscripten.h>

#include <string>

namespace {

constexpr const char* kStateFolder = "/state";
constexpr const char* kSessionFolder = "/session";
constexpr const char* kRecordingPath = "/session/session.txt";
constexpr const char* kRecordingName = "session.txt";

LONG g_idleCount = 0;
bool g_quit = false;
int g_exitCode = 0;
bool g_over = false;
std::uint64_t g_framesShown = 0; // the frames presented, as the page was told last

// What Copy Link puts into the link: the recording (as far as it goes) or the text played
// last, whichever began last.
enum class LinkSource { None, Recording, Played };
LinkSource g_linkSource = LinkSource::None;
std::string g_playedText;
std::string g_recordingText; // a recording that has ended

std::string g_error; // the answer of the last call that failed, for the page's script

// The recording as far as it goes (all of it once it has ended); false with a one-line error.
bool ReadRecording(std::string& error)
{
    return ReadScriptFile(kRecordingPath, g_recordingText, error);
}

// Ends the recording and downloads it; false with a one-line error.
bool StopAndDownload(std::string& error)
{
    std::uint64_t frames = 0;
    if (!AfxStopRecording(frames, error) || !ReadRecording(error))
        return false;
    aquabox_js_download(kRecordingName, g_recordingText.data(), g_recordingText.size());
    return true;
}

// The page's end of the program, once the message that ended it has been handled.
void FinishQuit()
{
    if (!g_quit || g_over)
        return;
    g_over = true;
    if (AfxIsRecording()) {
        std::string error;
        StopAndDownload(error);
    }
    AfxEndSession(g_exitCode);
    if (CWinApp* pApp = AfxGetApp())
        pApp->ExitInstance();
    aquabox_js_ended(g_exitCode, AfxLoadString(AFX_IDS_PROGRAM_ENDED), AfxLoadString(AFX_IDS_START_AGAIN));
}

} // namespace

void web::AfterEvent()
{
    g_idleCount = 0;
    FinishQuit();
    if (!g_over) {
        web::UpdateMenuStates();
        aquabox_js_wake();
    }
}

namespace {

void ToggleRecording()
{
    std::string error;
    if (AfxIsRecording()) {
        if (StopAndDownload(error))
            return;
    } else if (AfxStartRecording(kRecordingPath, error)) {
        g_recordingText.clear();
        g_linkSource = LinkSource::Recording;
        return;
    }
    AfxMessageBox(error.c_str(), MB_OK | MB_ICONEXCLAMATION);
}

void CopyLink()
{
    if (g_linkSource == LinkSource::None)
        return;
    std::string error;
    if (g_linkSource == LinkSource::Recording && AfxIsRecording() && !ReadRecording(error))
        return;
    const std::string& text = g_linkSource == LinkSource::Played ? g_playedText : g_recordingText;
    aquabox_js_copy_link(text.data(), text.size(), AfxLoadString(AFX_IDS_LINK_COPIED),
                         AfxLoadString(AFX_IDS_LINK_NOT_COPIED));
}

// The page address's ?tank=K and ?threads=N, read as --tank and --threads are; a wrong
// one is left out and what is wrong returned, for a message box.
std::string ReadAddressOptions(AfxSharedOptions& options)
{
    std::string problems;
    for (const char* name : {"tank", "threads"}) {
        // Read whole, however long: a value cut short could read as another, valid one.
        const int length = aquabox_js_url_parameter(name, nullptr, 0);
        if (length < 0)
            continue;
        std::string value(static_cast<std::size_t>(length) + 1, '\0');
        aquabox_js_url_parameter(name, &value[0], length + 1);
        value.resize(static_cast<std::size_t>(length));
        std::string problem;
        if (!AfxReadSharedOption(std::string("--") + name, value, options, problem))
            problems += (problems.empty() ? "?" : "\n?") + problem.substr(2);
    }
    return problems;
}

} // namespace

void AfxBackendPostQuit(int nExitCode)
{
    g_quit = true;
    g_exitCode = nExitCode;
}

void web::UpdateMenuStates()
{
    // What the menu shows now: -1 before the first time.
    static int s_playing = -1;
    static int s_linked = -1;
    static int s_recording = -1;
    if (Frame() == nullptr)
        return;
    // What a played text holds back cannot be chosen while it plays.
    const int playing = AfxIsPlaying() ? 1 : 0;
    if (playing != s_playing) {
        EnableHeldItems(playing == 0);
        aquabox_js_menu_enable(ID_SESSION_STOP_PLAYING, playing);
        s_playing = playing;
    }
    const int linked = g_linkSource != LinkSource::None ? 1 : 0;
    if (linked != s_linked)
        aquabox_js_menu_enable(ID_SESSION_COPY_LINK, s_linked = linked);
    const int recording = AfxIsRecording() ? 1 : 0;
    if (recording != s_recording)
        aquabox_js_menu_check(ID_SESSION_RECORD, s_recording = recording);
}

int main()
{
    if (aquabox_js_prefers_japanese() == 0)
        AfxUseCatalog(web::kEnglishCatalog, web::kEnglishCatalogSize);
    std::string why;
    AfxMakeFolder(kSessionFolder, why);
    AfxSessionOptions session;
    session.dumpDir = kStateFolder;
    const std::string wrongAddress = ReadAddressOptions(session);
    if (!AfxStartSession(session))
        return 1;
    // A text the page was opened with plays from the program's start.
    aquabox_js_start();
    AfxWinInit();
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr || !pApp->InitInstance() || AfxGetMainWnd() == nullptr)
        return 1;
    if (!wrongAddress.empty())
        AfxMessageBox(wrongAddress.c_str(), MB_OK | MB_ICONEXCLAMATION);
    web::AfterEvent();
    return 0;
}

// ---- What the page's script calls ------------------------------------------------------

extern "C" {

// The scripts' limit, for the texts the page reads before main runs.
EMSCRIPTEN_KEEPALIVE extern const std::size_t aquabox_max_script_bytes = kMaxScriptBytes;

// One idle call; 0 once the application wants no more idle time until the next event.
EMSCRIPTEN_KEEPALIVE int aquabox_idle()
{
    if (g_quit)
        return 0;
    const BOOL more = AfxRunIdle(g_idleCount);
    if (g_idleCount < 0x7FFFFFFF)
        ++g_idleCount;
    // Frames are presented in the idle calls alone.
    if (AfxFramesPresented() != g_framesShown) {
        g_framesShown = AfxFramesPresented();
        aquabox_js_presented(static_cast<double>(g_framesShown));
    }
    FinishQuit();
    // A played text may have come to its end.
    if (!g_over)
        web::UpdateMenuStates();
    return more != FALSE && !g_quit ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void aquabox_command(unsigned id)
{
    HWND frame = web::Frame();
    if (g_quit || frame == nullptr)
        return;
    // A command that a played text holds back waits for its end.
    if (!AfxIsPlaying() || !AfxHeldWhilePlaying(id)) {
        switch (id) {
        case ID_SESSION_RECORD:
            ToggleRecording();
            break;
        case ID_SESSION_PLAY:
            aquabox_js_choose_file();
            break;
        case ID_SESSION_COPY_LINK:
            CopyLink();
            break;
        default:
            AfxDeliverMessage(frame->owner, WM_COMMAND, id, 0);
            break;
        }
    }
    web::AfterEvent();
}

// Plays a file or a link's text: name as the user named it, the bytes read, or why they
// could not be (an empty text with tooLong set: past the scripts' limit). 1 when it plays;
// else the offscreen runner's line is shown in a message box and nothing else changes.
EMSCRIPTEN_KEEPALIVE int aquabox_play(const char* name, const char* text, std::size_t length, const char* why,
                                      int tooLong)
{
    if (g_quit)
        return 0;
    // A text that plays holds the user's choice back, as it holds Play Session back.
    if (AfxIsPlaying() && AfxHeldWhilePlaying(ID_SESSION_PLAY))
        return 0;
    std::string error;
    bool playing = false;
    if (tooLong != 0) {
        error = ScriptTooLongError(name);
    } else if (*why != '\0') {
        error = ScriptReadError(name, why);
    } else {
        std::string script(text, length);
        playing = AfxPlayScript(name, script, error);
        if (playing) {
            g_playedText = std::move(script);
            g_linkSource = LinkSource::Played;
        }
    }
    if (!playing)
        AfxMessageBox(error.c_str(), MB_OK | MB_ICONEXCLAMATION);
    web::AfterEvent();
    return playing ? 1 : 0;
}

// Writes the scene state into the state folder (the dump of the end, once the program has
// ended); null, or the one-line error.
EMSCRIPTEN_KEEPALIVE const char* aquabox_dump_state()
{
    g_error.clear();
    return AfxDumpStateNow(g_error) ? nullptr : g_error.c_str();
}

} // extern "C"
