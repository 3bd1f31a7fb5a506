// aquabox.com: the program as a console starts it. For "aquabox" cmd and PowerShell take
// aquabox.com before aquabox.exe, and a console waits for a console program: the window
// program's output appears before the prompt returns, and its exit status is the one
// %ERRORLEVEL% and $LASTEXITCODE show.
//
// Provides: aquabox.exe started from this program's own folder with the same arguments,
// its standard output and error relayed to this program's own (as UTF-16 to a console,
// byte for byte to a file or pipe), the wait until it ends, however long its window stays
// open, and its exit status. Ctrl+C, Ctrl+Break and closing the console end the program
// at once, as they end any program of the console, with the status of an interrupt.
// Leaves out: standard input (the program reads none) and any window of its own.
#include "framework/win32/ConsoleRelay.h"
#include "framework/win32/Win32Text.h"

#include <windows.h>

#include <cstring>
#include <cwchar>
#include <string>

namespace {

HANDLE g_program = nullptr;

BOOL WINAPI OnConsoleEvent(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT)
        return FALSE;
    if (g_program != nullptr)
        TerminateProcess(g_program, STATUS_CONTROL_C_EXIT);
    return TRUE;
}

bool IsConsole(HANDLE handle)
{
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

// UTF-8 text to a console as UTF-16, whatever the console's code page.
void WriteToConsole(HANDLE console, const char* bytes, std::size_t size)
{
    if (size == 0)
        return;
    // Never more UTF-16 units than UTF-8 bytes.
    std::wstring wide(size, L'\0');
    const int n = MultiByteToWideChar(CP_UTF8, 0, bytes, static_cast<int>(size), &wide[0], static_cast<int>(size));
    DWORD written = 0;
    if (n > 0)
        WriteConsoleW(console, wide.c_str(), static_cast<DWORD>(n), &written, nullptr);
}

void WriteAll(HANDLE to, const char* bytes, std::size_t size)
{
    if (IsConsole(to)) {
        WriteToConsole(to, bytes, size);
        return;
    }
    while (size > 0) {
        DWORD written = 0;
        if (!WriteFile(to, bytes, static_cast<DWORD>(size), &written, nullptr) || written == 0)
            return;
        bytes += written;
        size -= written;
    }
}

struct Relay {
    HANDLE from = nullptr;
    HANDLE to = nullptr;
};

// Passes what the program writes on until it closes its end. A character cut by the
// pipe waits for the rest of its bytes; what cannot be written is dropped, and the pipe
// is still read, so that the program never waits for us.
DWORD WINAPI Pump(void* parameter)
{
    const Relay& relay = *static_cast<const Relay*>(parameter);
    char buffer[4096 + 4];
    std::size_t kept = 0;
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(relay.from, buffer + kept, 4096, &got, nullptr) || got == 0)
            break;
        const std::size_t size = kept + got;
        const std::size_t whole = win32::WholeUtf8(buffer, size);
        WriteAll(relay.to, buffer, whole);
        kept = size - whole;
        std::memmove(buffer, buffer + whole, kept);
    }
    WriteAll(relay.to, buffer, kept);
    return 0;
}

std::wstring ModulePath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, &path[0], static_cast<DWORD>(path.size()));
        if (n == 0)
            return std::wstring();
        if (n < path.size()) {
            path.resize(n);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

// One line on stderr, like the program's own: what failed and the system's reason.
int Fail(const std::wstring& what, DWORD error)
{
    std::wstring line = L"aquabox: " + what;
    std::wstring reason = win32::SystemText(error);
    // The line leaves out the full stop the system's text ends with.
    while (!reason.empty() && std::wcschr(L" .\u3002", reason.back()) != nullptr)
        reason.pop_back();
    line += reason.empty() ? L" (error " + std::to_wstring(error) + L")" : L": " + reason;
    const std::string bytes = win32::Narrow(line.c_str()) + "\n";
    WriteAll(GetStdHandle(STD_ERROR_HANDLE), bytes.c_str(), bytes.size());
    return 1;
}

} // namespace

int main()
{
    const std::wstring program = win32::WindowProgramBeside(ModulePath());
    std::wstring commandLine = win32::RelayedCommandLine(GetCommandLineW(), program);

    // Pipes whose writing ends the program inherits as its standard output and error.
    SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
    Relay relays[2];
    HANDLE ends[2] = {nullptr, nullptr};
    const DWORD streams[2] = {STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
    for (int i = 0; i < 2; ++i) {
        if (!CreatePipe(&relays[i].from, &ends[i], &inherited, 0)) {
            const DWORD error = GetLastError();
            return Fail(L"cannot make a pipe for the program's output", error);
        }
        SetHandleInformation(relays[i].from, HANDLE_FLAG_INHERIT, 0);
        relays[i].to = GetStdHandle(streams[i]);
    }
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = ends[0];
    startup.hStdError = ends[1];
    PROCESS_INFORMATION started = {};
    if (!CreateProcessW(program.c_str(), &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                        &started)) {
        const DWORD error = GetLastError();
        return Fail(L"cannot start " + program, error);
    }
    CloseHandle(started.hThread);
    // Only the program holds the writing ends now: its exit ends the pipes.
    CloseHandle(ends[0]);
    CloseHandle(ends[1]);
    g_program = started.hProcess;
    SetConsoleCtrlHandler(OnConsoleEvent, TRUE);

    HANDLE pumps[2] = {nullptr, nullptr};
    DWORD pumping = 0;
    for (Relay& relay : relays) {
        if (HANDLE pump = CreateThread(nullptr, 0, Pump, &relay, 0, nullptr); pump != nullptr)
            pumps[pumping++] = pump;
        else
            CloseHandle(relay.from); // the program's writes fail rather than wait for a reader
    }
    WaitForSingleObject(started.hProcess, INFINITE);
    // What the program wrote is all in the pipes once it has ended. A process it started
    // could hold a pipe open for good, so the rest is not waited for without end.
    if (pumping > 0)
        WaitForMultipleObjects(pumping, pumps, TRUE, 5000);
    DWORD status = 1;
    GetExitCodeProcess(started.hProcess, &status);
    return static_cast<int>(status);
}
