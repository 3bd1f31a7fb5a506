// aquabox.com hands its arguments on unchanged, starts the program beside it, and cuts
// the program's output only between whole characters.
#include "framework/win32/ConsoleRelay.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <shellapi.h>

#include <cstring>
#include <cwchar>
#include <vector>

namespace {

// Splits by the system's own rules. If the call fails, argv is null and the result is empty, which
// the caller's ASSERT catches. The words are copied before the block is freed.
std::vector<std::wstring> Split(const std::wstring& commandLine)
{
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(commandLine.c_str(), &argc);
    std::vector<std::wstring> words(argv, argv + (argv != nullptr ? argc : 0));
    LocalFree(argv);
    return words;
}

// The program reads the arguments the relay was given, whatever their quotes,
// backslashes, blanks and characters, and its own path however the relay was named.
TEST(ConsoleRelay, HandsTheArgumentsOnAsTheyWereTyped)
{
    // The blank in the path would break it into two words unless the relay quotes it.
    const std::wstring program = L"C:\\Program Files\\Aquabox 記録\\aquabox.exe";
    for (const wchar_t* typed : {
             L"aquabox",
             L"aquabox --help",
             L"aquabox   -V  ",
             L"aquabox\t--bogus",
             L"\"C:\\Program Files\\Aquabox\\aquabox.com\" --play \"my session.txt\"",
             L"\"C:\\Program Files\\Aquabox\\aquabox.com\"--bogus",
             L"aquabox --record \"a \\\"quoted\\\" name\" --dump-state C:\\dir\\\\ \"ends\\\\\"",
             L"aquabox --play Z:\\tmp\\記録\\😀.txt",
             L"aquabox \"\" x",
         }) {
        SCOPED_TRACE(testing::PrintToString(std::vector<wchar_t>(typed, typed + wcslen(typed))));
        std::vector<std::wstring> expected = Split(typed);
        ASSERT_FALSE(expected.empty());
        expected[0] = program;
        // The split words are compared, not the text, so the relay may space or quote the line
        // differently. Only the first word is replaced by the program's path.
        EXPECT_EQ(Split(win32::RelayedCommandLine(typed, program)), expected);
    }
}

TEST(ConsoleRelay, StartsTheProgramBesideIt)
{
    EXPECT_EQ(win32::WindowProgramBeside(L"C:\\Program Files\\Aquabox\\aquabox.com"),
              L"C:\\Program Files\\Aquabox\\aquabox.exe");
    // The dot in the folder v1.2 must not be taken for the start of an extension; a name without
    // one simply gains .exe.
    EXPECT_EQ(win32::WindowProgramBeside(L"C:\\v1.2\\aquabox"), L"C:\\v1.2\\aquabox.exe");
}

TEST(ConsoleRelay, CutsOutputBetweenWholeCharacters)
{
    // whole is how many leading bytes can be written now; the rest waits for more output.
    struct Case {
        const char* bytes;
        std::size_t whole;
    };
    for (const Case& c : {
             // In "a\xC3" the second byte opens a two-byte character that is still unfinished, so
             // only 1 byte is whole; with \xA9 added all 3 are. Four stray continuation bytes can
             // never be completed, so they count as 4 and are not held back.
             Case{"", 0},
             Case{"abc\r\n", 5},
             Case{"a\xC3", 1},
             Case{"a\xC3\xA9", 3},
             Case{"\xE8\xA8", 0},
             Case{"x\xE8\xA8\x98", 4},
             Case{"\xF0\x9F\x98", 0},
             Case{"\xF0\x9F\x98\x80", 4},
             Case{"\x80\x80\x80\x80", 4},
         }) {
        EXPECT_EQ(win32::WholeUtf8(c.bytes, std::strlen(c.bytes)), c.whole) << testing::PrintToString(c.bytes);
    }
}

} // namespace
