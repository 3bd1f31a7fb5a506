// The file system calls of FileSystem.h on POSIX systems, where paths are bytes and
// UTF-8 passes through unchanged.
#include "FileSystem.h"

#ifndef _WIN32

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

AfxPathKind AfxGetPathKind(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return AfxPathKind::Missing;
    return S_ISDIR(st.st_mode) ? AfxPathKind::Folder : AfxPathKind::File;
}

bool AfxCanWrite(const std::string& path)
{
    const int mode = AfxGetPathKind(path) == AfxPathKind::Folder ? W_OK | X_OK : W_OK;
    return ::access(path.c_str(), mode) == 0;
}

AfxOutcome AfxMakeFolder(const std::string& path, std::string& why)
{
    if (::mkdir(path.c_str(), 0777) == 0)
        return AfxOutcome::Done;
    if (errno == EEXIST)
        return AfxOutcome::Exists;
    why = std::strerror(errno);
    return AfxOutcome::Failed;
}

void AfxRemoveFolder(const std::string& path)
{
    ::rmdir(path.c_str());
}

std::FILE* AfxOpenForReading(const std::string& path, std::string& why)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr)
        why = std::strerror(errno);
    return f;
}

AfxOutcome AfxOpenNewFile(const std::string& path, bool replace, std::FILE*& file, std::string& why)
{
    file = nullptr;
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
    file = ::fdopen(fd, "w");
    if (file == nullptr) {
        why = std::strerror(errno);
        ::close(fd);
        return AfxOutcome::Failed;
    }
    return AfxOutcome::Done;
}

#endif
