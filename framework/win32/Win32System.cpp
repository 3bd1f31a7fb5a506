// Windows backend: the system services.
//
// Provides: the key state behind the framework's key polls, read only while one of the
// program's windows is active.
// Leaves out: GetTickCount, Sleep and GetAsyncKeyState of our own: they are the system's.
#include "framework/Backend.h"

// The key state is the whole desktop's: keys held while another program's window is
// active are meant for that program.
SHORT AfxBackendGetAsyncKeyState(int vKey)
{
    HWND active = GetForegroundWindow();
    DWORD process = 0;
    if (active == nullptr || GetWindowThreadProcessId(active, &process) == 0 || process != GetCurrentProcessId())
        return 0;
    return GetAsyncKeyState(vKey);
}
