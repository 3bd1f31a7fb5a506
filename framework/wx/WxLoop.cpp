// Desktop backend: the state of the message loop that the windows, the dialogs and the
// application object share: the modal count and the quit.
#include "framework/Backend.h"
#include "framework/wx/WxInternal.h"

#include <wx/app.h>

namespace {

int g_modalDepth = 0;
bool g_quit = false;
int g_exitCode = 0;

} // namespace

wxbackend::ModalScope::ModalScope()
{
    EnterModal();
}

wxbackend::ModalScope::~ModalScope()
{
    LeaveModal();
}

void wxbackend::EnterModal()
{
    ++g_modalDepth;
}

// The idle loop stopped asking for more while modal; start it again.
void wxbackend::LeaveModal()
{
    if (g_modalDepth > 0 && --g_modalDepth == 0)
        wxWakeUpIdle();
}

void AfxBackendPostQuit(int nExitCode)
{
    g_quit = true;
    g_exitCode = nExitCode;
    if (wxTheApp != nullptr)
        wxTheApp->ExitMainLoop();
}

bool wxbackend::InModal()
{
    return g_modalDepth > 0;
}

bool wxbackend::HasQuit()
{
    return g_quit;
}

int wxbackend::ExitCode()
{
    return g_exitCode;
}
