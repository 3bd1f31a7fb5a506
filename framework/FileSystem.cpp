// The file system calls of FileSystem.h: on POSIX systems, where paths are bytes and UTF-8
// passes through unchanged, and on Windows, where the paths are turned into UTF-16 for the
// wide-character calls.
#include "FileSystem.h"

#include <cerrno>
#include <cstring>

// Reads in chunks of 65536 bytes until the text passes limit or the file ends. With a limit of
// 100000 and a long file, two chunks give 131072 bytes, which are cut to 100001: one byte over,
// enough for the caller to see that the file is too long. limit + 1 must not overflow.
bool AfxReadRest(std::FILE* file, std::string& text, std::size_t limit, std::string& why)
{
    text.clear();
    char chunk[1 << 16];
    while (text.size() <= limit) {
        const std::size_t n = std::fread(chunk, 1, sizeof chunk, file);
        text.append(chunk, n);
        // A short read means the end of the file or an error; ferror below tells them apart. After
        // an error, text still holds the part that was read.
        if (n < sizeof chunk)
            break;
    }
    if (std::ferror(file)) {
        why = std::strerror(errno);
        return false;
    }
    if (text.size() > limit + 1)
        text.resize(limit + 1);
    return true;
}

#ifndef _WIN32

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

AfxPathKind AfxGetPathKind(const std::string& path)
{
    struct stat st {};
    // Every failure of stat counts as Missing, a folder on the way that may not be searched
    // included. stat follows links, so a link to a folder is a Folder; whatever else exists, a
    // device or a pipe too, is a File.
    if (::stat(path.c_str(), &st) != 0)
        return AfxPathKind::Missing;
    return S_ISDIR(st.st_mode) ? AfxPathKind::Folder : AfxPathKind::File;
}

bool AfxCanWrite(const std::string& path, std::string& why)
{
    // A new entry in a folder takes both write and search permission on it. A missing path fails
    // in access, which then supplies the reason.
    const int mode = AfxGetPathKind(path) == AfxPathKind::Folder ? W_OK | X_OK : W_OK;
    if (::access(path.c_str(), mode) == 0)
        return true;
    why = std::strerror(errno);
    return false;
}

AfxOutcome AfxMakeFolder(const std::string& path, std::string& why)
{
    if (::mkdir(path.c_str(), 0777) == 0)
        return AfxOutcome::Done;
    // mkdir gives EEXIST for anything of that name, a plain file too, so Exists does not promise a
    // folder.
    if (errno == EEXIST)
        return AfxOutcome::Exists;
    why = std::strerror(errno);
    return AfxOutcome::Failed;
}

// rmdir removes only an empty folder, and its result is dropped: a folder with entries stays, and
// the caller is not told.
void AfxRemoveFolder(const std::string& path)
{
    ::rmdir(path.c_str());
}

std::FILE* AfxOpenForReading(const std::string& path, std::string& why)
{
    // On Linux fopen also opens a folder for reading; the error then comes with the first read,
    // where AfxReadRest reports it.
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr)
        why = std::strerror(errno);
    return f;
}

AfxOutcome AfxOpenNewFile(const std::string& path, bool replace, std::FILE*& file, std::string& why)
{
    file = nullptr;
    // O_EXCL makes the check and the creation one step, so a file that appears in between is not
    // overwritten. With replace, the old content is gone as soon as open succeeds.
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (replace ? O_TRUNC : O_EXCL);
    const int fd = ::open(path.c_str(), flags, 0666);
    if (fd < 0) {
        // A folder in the way is no file that --force could replace.
        if (errno == EEXIST && AfxGetPathKind(path) == AfxPathKind::Folder)
            errno = EISDIR;
        if (errno == EEXIST)
            return AfxOutcome::Exists;
        why = std::strerror(errno);
        return AfxOutcome::Failed;
    }
    // From here the stream owns the descriptor, and fclose closes both. Only when fdopen fails
    // must the descriptor be closed by hand.
    file = ::fdopen(fd, "w");
    if (file == nullptr) {
        // The reason is taken before close, which may change errno.
        why = std::strerror(errno);
        ::close(fd);
        return AfxOutcome::Failed;
    }
    return AfxOutcome::Done;
}

#else

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace {

// Text that is no UTF-8 names no file: an empty path, which every call refuses.
std::wstring Wide(const std::string& text)
{
    if (text.empty())
        return std::wstring();
    // The length is passed explicitly, so the count n leaves out a terminating null; the wstring
    // brings its own.
    const int size = static_cast<int>(text.size());
    // The first call only measures, and returns 0 for bytes that are not valid UTF-8. The two
    // bytes of "é" give n = 1.
    const int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    if (n <= 0)
        return std::wstring();
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, &wide[0], n);
    return wide;
}

std::string Reason(DWORD code)
{
    // The system allocates the message and stores its address here, hence the cast of a pointer to
    // the pointer; LocalFree gives it back. Inserts are ignored because no arguments are passed
    // for them.
    wchar_t* text = nullptr;
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string reason;
    if (n > 0) {
        const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(n), nullptr, 0, nullptr, nullptr);
        reason.resize(static_cast<std::size_t>(bytes > 0 ? bytes : 0));
        if (bytes > 0)
            WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(n), &reason[0], bytes, nullptr, nullptr);
    }
    LocalFree(text);
    // The system's messages end in a full stop and a line break.
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == ' ' ||
                               reason.back() == '.'))
        reason.pop_back();
    // A code without a message text still gives a reason, such as "error 1234".
    return reason.empty() ? "error " + std::to_string(code) : reason;
}

} // namespace

AfxPathKind AfxGetPathKind(const std::string& path)
{
    // Any failure counts as Missing, also one for a reason other than the path not being there.
    const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return AfxPathKind::Missing;
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? AfxPathKind::Folder : AfxPathKind::File;
}

// A folder's read-only bit does not stop new entries; what the account may do is found out
// when the file is written.
bool AfxCanWrite(const std::string& path, std::string& why)
{
    const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return why = Reason(GetLastError()), false;
    // The attributes were read without an error, so there is no last error to ask for; the code
    // for denied access supplies the wording.
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && (attributes & FILE_ATTRIBUTE_READONLY) != 0)
        return why = Reason(ERROR_ACCESS_DENIED), false;
    return true;
}

AfxOutcome AfxMakeFolder(const std::string& path, std::string& why)
{
    if (CreateDirectoryW(Wide(path).c_str(), nullptr))
        return AfxOutcome::Done;
    // Exists is reported for a file of that name too, so it does not promise a folder.
    const DWORD code = GetLastError();
    if (code == ERROR_ALREADY_EXISTS)
        return AfxOutcome::Exists;
    why = Reason(code);
    return AfxOutcome::Failed;
}

void AfxRemoveFolder(const std::string& path)
{
    // Removes only an empty folder; a failure is not reported.
    RemoveDirectoryW(Wide(path).c_str());
}

std::FILE* AfxOpenForReading(const std::string& path, std::string& why)
{
    std::FILE* f = _wfopen(Wide(path).c_str(), L"rb");
    if (f == nullptr)
        why = std::strerror(errno);
    return f;
}

// Binary, so that the lines end as they do on every other system.
AfxOutcome AfxOpenNewFile(const std::string& path, bool replace, std::FILE*& file, std::string& why)
{
    // Cleared first, so that file is null after every outcome but Done.
    file = nullptr;
    // Asked before the file is opened, so that a folder in the way is Failed with a plain reason,
    // whatever replace says, and not Exists.
    if (AfxGetPathKind(path) == AfxPathKind::Folder) {
        why = "Is a folder";
        return AfxOutcome::Failed;
    }
    // CREATE_NEW checks and creates in one step; CREATE_ALWAYS empties an existing file. Other
    // programs may read the file while it is being written.
    HANDLE handle = CreateFileW(Wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                replace ? CREATE_ALWAYS : CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        if (code == ERROR_FILE_EXISTS)
            return AfxOutcome::Exists;
        why = Reason(code);
        return AfxOutcome::Failed;
    }
    // On success the descriptor owns the handle, and later the stream owns the descriptor. Each
    // failure below therefore closes only the outermost owner so far: CloseHandle here, _close
    // after _fdopen.
    const int fd = _open_osfhandle(reinterpret_cast<std::intptr_t>(handle), _O_WRONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(handle);
        why = "cannot open the file";
        return AfxOutcome::Failed;
    }
    file = _fdopen(fd, "wb");
    if (file == nullptr) {
        why = std::strerror(errno);
        _close(fd);
        return AfxOutcome::Failed;
    }
    return AfxOutcome::Done;
}

#endif
