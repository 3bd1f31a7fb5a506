#include "framework/win32/ConsoleRelay.h"

namespace {

bool IsBlank(wchar_t c)
{
    return c == L' ' || c == L'\t';
}

} // namespace

std::wstring win32::WindowProgramBeside(const std::wstring& relayPath)
{
    const std::size_t name = relayPath.find_last_of(L"\\/");
    const std::size_t dot = relayPath.find_last_of(L'.');
    const bool hasExtension = dot != std::wstring::npos && (name == std::wstring::npos || dot > name);
    return (hasExtension ? relayPath.substr(0, dot) : relayPath) + L".exe";
}

// The system reads the program's name, the first word, by a rule of its own: up to the
// next quote when it starts with one, else up to the first blank. The arguments follow.
std::wstring win32::RelayedCommandLine(const wchar_t* commandLine, const std::wstring& program)
{
    const wchar_t* rest = commandLine != nullptr ? commandLine : L"";
    if (*rest == L'"') {
        ++rest;
        while (*rest != L'\0' && *rest != L'"')
            ++rest;
        if (*rest == L'"')
            ++rest;
    } else {
        while (*rest != L'\0' && !IsBlank(*rest))
            ++rest;
    }
    std::wstring line = L"\"" + program + L"\"";
    if (*rest != L'\0' && !IsBlank(*rest))
        line += L' ';
    return line + rest;
}

std::size_t win32::WholeUtf8(const char* bytes, std::size_t size)
{
    // A lead byte among the last three whose sequence runs past the end starts the rest.
    for (std::size_t back = 1; back <= 3 && back <= size; ++back) {
        const unsigned char c = static_cast<unsigned char>(bytes[size - back]);
        if ((c & 0xC0) == 0x80)
            continue;
        const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return length > back ? size - back : size;
    }
    return size;
}
