// What aquabox.com, the program as a console starts it, works out before it starts the
// window program: the program beside it, the command line to hand on, and where text
// read from a pipe may be cut without splitting a character.
#pragma once

#include <cstddef>
#include <string>

namespace win32 {

// The window program beside the relay: the relay's own path with the extension .exe.
std::wstring WindowProgramBeside(const std::wstring& relayPath);

// The command line that starts the program with the arguments of the relay's command
// line: the program's quoted path, then the arguments exactly as they were typed, so that
// the program reads them as the relay would have.
std::wstring RelayedCommandLine(const wchar_t* commandLine, const std::wstring& program);

// The length of the longest start of the bytes that does not end inside a UTF-8
// sequence; the bytes after it wait for the rest of their character.
std::size_t WholeUtf8(const char* bytes, std::size_t size);

} // namespace win32
