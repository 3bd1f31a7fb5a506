// Desktop backend: the session's recording and its state dump at the end.
//
// Provides: the recording of --record, fed by the key polls, the messages the backend
// sends to the view and the main frame, and SwapBuffers; the state dump of --dump-state
// when the exit command or the close box ends the program, taken before the windows go.
// Leaves out: an end by a failure (the context message box), which writes no dump, as
// the offscreen runner writes none either.
// The dump is of the view's scene, so this file, the desktop program's own glue like
// main, is the one backend file that knows the view; it checks the dump folder as the
// offscreen runner checks its own.
#include "framework/wx/WxSession.h"

#include "framework/SessionRecorder.h"
#include "framework/wx/WxInternal.h"
#include "tools/offscreen/OutputPaths.h"
#include "view/FluidView.h"
#include "view/StateDump.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

std::string g_recordPath;
std::FILE* g_recordFile = nullptr;
std::unique_ptr<SessionRecorder> g_recorder;
std::string g_dumpDir;
bool g_ended = false;
bool g_dumpFailed = false;

// The view is the main frame's pane; it still exists while the end is being asked for.
void DumpAtEnd()
{
    if (g_dumpDir.empty())
        return;
    CWnd* pMain = AfxGetMainWnd();
    const auto* pView = pMain != nullptr ? dynamic_cast<const CFluidView*>(pMain->GetDlgItem(AFX_IDW_PANE_FIRST))
                                         : nullptr;
    std::string error = "the view is gone";
    if (pView == nullptr || !DumpState(*pView, g_dumpDir, error)) {
        std::fprintf(stderr, "aquabox: %s\n", error.c_str());
        g_dumpFailed = true;
    }
}

} // namespace

bool wxbackend::StartSession(const SessionOptions& options)
{
    std::string error;
    if (!options.dumpDir.empty() &&
        (!CheckFolder(options.dumpDir, "state", error) || !CreateFolders({options.dumpDir}, error))) {
        std::fprintf(stderr, "aquabox: %s\n", error.c_str());
        return false;
    }
    g_dumpDir = options.dumpDir;
    if (options.recordPath.empty())
        return true;
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (options.force ? O_TRUNC : O_EXCL);
    const int fd = ::open(options.recordPath.c_str(), flags, 0666);
    if (fd < 0) {
        struct stat st {};
        if (errno == EEXIST && ::stat(options.recordPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            errno = EISDIR;
        if (errno == EEXIST)
            std::fprintf(stderr, "aquabox: the recording %s exists already (--force replaces it)\n",
                         options.recordPath.c_str());
        else
            std::fprintf(stderr, "aquabox: cannot write the recording %s: %s\n", options.recordPath.c_str(),
                         std::strerror(errno));
        return false;
    }
    g_recordFile = ::fdopen(fd, "w");
    if (g_recordFile == nullptr) {
        ::close(fd);
        std::fprintf(stderr, "aquabox: cannot write the recording %s\n", options.recordPath.c_str());
        return false;
    }
    g_recordPath = options.recordPath;
    g_recorder = std::make_unique<SessionRecorder>(g_recordFile);
    std::fputs("# aquabox session: replay with aquabox-offscreen --input <this file> --frames <its last frame>\n",
               g_recordFile);
    std::fflush(g_recordFile);
    return true;
}

int wxbackend::EndSession(int status)
{
    if (g_recordFile != nullptr) {
        const bool good = g_recorder->Good() && std::fclose(g_recordFile) == 0;
        g_recordFile = nullptr;
        g_recorder.reset();
        if (!good) {
            std::fprintf(stderr, "aquabox: the recording %s could not be written completely\n", g_recordPath.c_str());
            status = 1;
        }
    }
    return g_dumpFailed ? 1 : status;
}

void wxbackend::RecordKeyPoll(int vKey, bool down)
{
    if (g_recorder != nullptr && !g_ended)
        g_recorder->KeyPolled(vKey, down);
}

void wxbackend::RecordMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (g_ended)
        return;
    if (!hWnd->topLevel) {
        if (g_recorder != nullptr)
            g_recorder->ViewMessage(message, lParam);
        return;
    }
    // The close box ends the program as the exit command does.
    UINT command = 0;
    if (message == WM_COMMAND)
        command = static_cast<UINT>(wParam);
    else if (message == WM_CLOSE)
        command = ID_APP_EXIT;
    if (g_recorder != nullptr)
        g_recorder->Command(command);
    if (command == ID_APP_EXIT) {
        g_ended = true;
        DumpAtEnd();
    }
}

void wxbackend::RecordFrame()
{
    if (g_recorder != nullptr && !g_ended)
        g_recorder->FramePresented();
}
