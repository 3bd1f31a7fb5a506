// Desktop backend: start-up, the message loop and shut-down on wxWidgets (GTK 3, X11).
//
// Provides: main (no arguments accepted), a clear failure when there is no X display, the
// toolkit's application object running AfxWinInit and InitInstance, idle processing that
// calls OnIdle with a rising count and asks for more while it returns TRUE (also in the
// background), no idle call while a modal dialog, a message box or a menu is open, the
// quit when the main window goes (ExitInstance, then the exit code), and toolkit
// assertions and log messages on stderr instead of dialogs.
// Leaves out: command-line parsing, session management and any Wayland drawing: under a
// Wayland session the program runs through XWayland.
#include "framework/Backend.h"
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

class AquaboxApp : public wxApp {
public:
    bool OnInit() override
    {
        delete wxLog::SetActiveTarget(new wxLogStderr);
        // Nothing of ours handles update-UI events; without them idle time stays the app's.
        wxUpdateUIEvent::SetMode(wxUPDATE_UI_PROCESS_SPECIFIED);
        Bind(wxEVT_IDLE, &AquaboxApp::OnIdle, this);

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
    if (argc > 1) {
        std::fprintf(stderr, "aquabox: takes no arguments\n");
        return 2;
    }
    // Keys are read from the X server's key map, so a Wayland session goes through XWayland.
    if (std::getenv("WAYLAND_DISPLAY") != nullptr && std::getenv("DISPLAY") != nullptr)
        setenv("GDK_BACKEND", "x11", 1);
    if (!DisplayReachable()) {
        const char* name = std::getenv("DISPLAY");
        std::fprintf(stderr, "aquabox: cannot open display %s\n",
                     name != nullptr && *name != '\0' ? name : "(DISPLAY is not set)");
        return 1;
    }
    wxSetAssertHandler(AssertToStderr);
    wxbackend::PreferSingleThreadedRasteriser();
    return wxEntry(argc, argv);
}
