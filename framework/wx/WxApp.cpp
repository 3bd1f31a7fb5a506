// Desktop backend: start-up, the message loop and shut-down on wxWidgets (GTK 3, X11).
//
// Provides: main (the command line and the session in the framework), a clear failure when
// there is no X display, the C library's locale from the environment with numbers in the C
// format, the toolkit's application object running AfxWinInit and InitInstance, idle
// processing that calls OnIdle with a rising count and asks for more while it returns TRUE
// (also in the background), no idle call while a modal dialog, a message box or a menu is
// open, the quit when the main window goes (ExitInstance, then the exit code), toolkit
// assertions and log messages on stderr instead of dialogs, and one line and status 1 when
// the connection to the display is lost.
// Leaves out: session management and any Wayland drawing: under a
// Wayland session the program runs through XWayland.
#include "framework/Backend.h"
#include "framework/BackendCalls.h"
#include "framework/CommandLine.h"
#include "framework/Translation.h"
#include "framework/wx/WxIdle.h"
#include "framework/wx/WxInternal.h"

#include <wx/app.h>
#include <wx/log.h>

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace {

void AssertToStderr(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    std::fprintf(stderr, "aquabox: toolkit assertion \"%s\" failed in %s (%s:%d): %s\n", cond.utf8_str().data(),
                 func.utf8_str().data(), file.utf8_str().data(), line, msg.utf8_str().data());
}

// Replaces the toolkit's handler, which ends the process without a word.
int OnDisplayLost(Display* display)
{
    std::fprintf(stderr, "aquabox: lost the connection to the display %s\n", DisplayString(display));
    std::_Exit(1);
}

class AquaboxApp : public wxApp {
public:
    bool OnInit() override
    {
        XSetIOErrorHandler(OnDisplayLost);
        wxbackend::IgnoreGlxErrors();
        delete wxLog::SetActiveTarget(new wxLogStderr);
        // Nothing of ours handles update-UI events; without them idle time stays the app's.
        wxUpdateUIEvent::SetMode(wxUPDATE_UI_PROCESS_SPECIFIED);
        Bind(wxEVT_IDLE, &AquaboxApp::OnIdle, this);

        wxbackend::UseTranslations();
        AfxWinInit();
        CWinApp* pApp = AfxGetApp();
        return pApp != nullptr && pApp->InitInstance();
    }

    int OnRun() override
    {
        wxApp::OnRun();
        return wxbackend::ExitCode();
    }

    int OnExit() override
    {
        if (CWinApp* pApp = AfxGetApp())
            pApp->ExitInstance();
        return wxApp::OnExit();
    }

    // Any event other than idle time starts a new idle count, as a message does.
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() != wxEVT_IDLE && event.GetEventType() != wxEVT_UPDATE_UI)
            m_idleCount = 0;
        return wxApp::FilterEvent(event);
    }

private:
    void OnIdle(wxIdleEvent& event)
    {
        event.Skip();
        if (wxbackend::HasQuit() || wxbackend::InModal())
            return;
        if (wxbackend::RunIdleCalls(m_idleCount)) {
            event.RequestMore();
        } else {
            m_idleCount = 0;
        }
    }

    LONG m_idleCount = 0;
};

// Checked before the toolkit starts, so that a missing display is one line and status 1.
bool DisplayReachable()
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return false;
    XCloseDisplay(display);
    return true;
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(AquaboxApp);

int main(int argc, char** argv)
{
    AfxSessionOptions session;
    if (const int status = AfxParseCommandLine(argc, argv, session); status >= 0)
        return status;
    // Keys are read from the X server's key map, so a Wayland session goes through XWayland.
    if (std::getenv("WAYLAND_DISPLAY") != nullptr && std::getenv("DISPLAY") != nullptr)
        setenv("GDK_BACKEND", "x11", 1);
    if (!DisplayReachable()) {
        const char* name = std::getenv("DISPLAY");
        std::fprintf(stderr, "aquabox: cannot open display %s\n",
                     name != nullptr && *name != '\0' ? name : "(DISPLAY is not set)");
        return 1;
    }
    if (!AfxStartSession(session))
        return 2;
    // The toolkit's dialogs and the system's reasons in the user's language; the command
    // line's answers above stay English.
    AfxUseEnvironmentLocale();
    wxSetAssertHandler(AssertToStderr);
    wxbackend::PreferRasteriserThreadsFor(session.tank);
    wxbackend::KeepFreedMemoryForTheFrames();
    // The arguments are ours; the toolkit gets none to interpret.
    int toolkitArgc = 1;
    return AfxEndSession(wxEntry(toolkitArgc, argv));
}
