// Windows backend: the program's entry point.
//
// Provides: main, reading the command line as the system holds it (UTF-16) and handing it
// on as UTF-8 to the command line and session of the framework, a place for the lines the
// program prints before its window opens (its standard output and error, the console it
// was typed in, else a message box), and the English catalogue (a resource of the
// program) for a user whose interface language is not Japanese.
// Leaves out: the shell's command-line verbs.
#include "framework/BackendCalls.h"
#include "framework/CommandLine.h"
#include "framework/Resources.h"
#include "framework/Translation.h"
#include "framework/win32/ResourceIds.h"
#include "framework/win32/Win32Internal.h"

#include <shellapi.h>

#include <fcntl.h>
#include <io.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// A handle the program can write to. A program started without handles may still hold
// its starter's values, which mean nothing in this process.
bool IsValid(HANDLE handle)
{
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE)
        return false;
    SetLastError(NO_ERROR);
    return GetFileType(handle) != FILE_TYPE_UNKNOWN || GetLastError() == NO_ERROR;
}

// Where the lines of --help, --version and a bad argument go. Started by aquabox.com, or
// with its output redirected, the program has a standard output and error of its own.
// Typed in a console as aquabox.exe it borrows that console, which does not wait for a
// program of the window subsystem. Started from Explorer or a shortcut it has neither:
// the lines are gathered in a pipe of its own and shown in a message box. (The C
// library's standard streams cannot be pointed there: it will not reopen a stream that
// started without a handle.)
class EarlyOutput {
public:
    EarlyOutput()
    {
        if (IsValid(GetStdHandle(STD_OUTPUT_HANDLE)) && IsValid(GetStdHandle(STD_ERROR_HANDLE)))
            return;
        if (AttachConsole(ATTACH_PARENT_PROCESS)) {
            if (!IsValid(GetStdHandle(STD_OUTPUT_HANDLE)))
                std::freopen("CONOUT$", "w", stdout);
            if (!IsValid(GetStdHandle(STD_ERROR_HANDLE)))
                std::freopen("CONOUT$", "w", stderr);
            return;
        }
        Gather();
    }
    ~EarlyOutput() { Drop(); }
    EarlyOutput(const EarlyOutput&) = delete;
    EarlyOutput& operator=(const EarlyOutput&) = delete;

    std::FILE* Out() const { return m_gathered != nullptr ? m_gathered : stdout; }
    std::FILE* Err() const { return m_gathered != nullptr ? m_gathered : stderr; }

    // The program ends with the status before its window opens: what it printed is shown.
    int End(int status)
    {
        if (m_gathered == nullptr)
            return status;
        std::fflush(m_gathered);
        std::string text;
        DWORD available = 0;
        if (PeekNamedPipe(m_reader, nullptr, 0, nullptr, &available, nullptr) && available > 0) {
            text.resize(available);
            DWORD got = 0;
            text.resize(ReadFile(m_reader, &text[0], available, &got, nullptr) ? got : 0);
        }
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        if (!text.empty()) {
            const std::wstring title = win32::Widen(AfxLoadString(AFX_IDS_APP_TITLE));
            MessageBoxW(nullptr, win32::Widen(text.c_str()).c_str(), title.c_str(),
                        MB_OK | (status == 0 ? MB_ICONINFORMATION : MB_ICONERROR));
        }
        return status;
    }

    // The window opens: what the program prints from here on has nowhere to go.
    void Drop()
    {
        if (m_gathered == nullptr)
            return;
        std::fclose(m_gathered);
        CloseHandle(m_reader);
        m_gathered = nullptr;
        m_reader = nullptr;
    }

private:
    void Gather()
    {
        HANDLE end = nullptr;
        // Far more room than the help takes, so that no line written waits for a reader.
        if (!CreatePipe(&m_reader, &end, nullptr, 1 << 16))
            return;
        const int fd = _open_osfhandle(reinterpret_cast<std::intptr_t>(end), _O_WRONLY | _O_BINARY);
        m_gathered = fd >= 0 ? _fdopen(fd, "wb") : nullptr;
        if (m_gathered == nullptr) {
            if (fd >= 0)
                _close(fd);
            else
                CloseHandle(end);
            CloseHandle(m_reader);
            m_reader = nullptr;
        }
    }

    HANDLE m_reader = nullptr;
    std::FILE* m_gathered = nullptr;
};

// The arguments as the system holds them, in UTF-16, converted to UTF-8.
std::vector<std::string> Arguments()
{
    std::vector<std::string> args;
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argv == nullptr)
        return args;
    for (int i = 0; i < argc; ++i)
        args.push_back(win32::Narrow(argv[i]));
    LocalFree(argv);
    return args;
}

// The program's texts stay Japanese for a Japanese interface; any other language reads
// the English catalogue built into the program.
void ChooseLanguage()
{
    if (PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE)
        return;
    HMODULE self = win32::Instance();
    HRSRC found = FindResourceW(self, MAKEINTRESOURCEW(AQUABOX_ENGLISH_CATALOG), MAKEINTRESOURCEW(10)); // RT_RCDATA
    if (found == nullptr)
        return;
    HGLOBAL loaded = LoadResource(self, found);
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (data != nullptr)
        AfxUseCatalog(data, SizeofResource(self, found));
}

} // namespace

int main()
{
    EarlyOutput output;
    std::vector<std::string> args = Arguments();
    if (args.empty())
        args.push_back("aquabox"); // the program's name, where the system gave none
    std::vector<const char*> argv;
    for (const std::string& a : args)
        argv.push_back(a.c_str());
    argv.push_back(nullptr);

    AfxSessionOptions options;
    if (const int status =
            AfxParseCommandLine(static_cast<int>(args.size()), argv.data(), options, output.Out(), output.Err());
        status >= 0)
        return output.End(status);
    ChooseLanguage();
    if (!AfxStartSession(options, output.Err()))
        return output.End(2);
    output.Drop();
    return AfxEndSession(win32::RunApplication());
}
