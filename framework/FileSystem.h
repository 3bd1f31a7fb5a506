// The few file system calls the framework and the runner make, with UTF-8 paths. The
// POSIX versions are in FileSystem.cpp; a Windows build gives the same functions over
// the wide-character calls.
#pragma once

#include <cstdio>
#include <string>

enum class AfxPathKind { Missing, File, Folder };
AfxPathKind AfxGetPathKind(const std::string& path);

// Whether the file can be written, or the folder can take new entries; where not, why is
// the system's reason.
bool AfxCanWrite(const std::string& path, std::string& why);

enum class AfxOutcome { Done, Exists, Failed };

// Creates one folder (its parent must exist). On Failed, why is the system's reason.
AfxOutcome AfxMakeFolder(const std::string& path, std::string& why);
void AfxRemoveFolder(const std::string& path);

// Opens a file for reading in binary mode; null with the system's reason.
std::FILE* AfxOpenForReading(const std::string& path, std::string& why);
// Reads the rest of the file into text, but no more than limit + 1 bytes: a text longer
// than limit tells a file that is too long. False with the system's reason on a read error.
bool AfxReadRest(std::FILE* file, std::string& text, std::size_t limit, std::string& why);

// Creates a new file for writing, or with replace empties an existing one. Exists when the
// file is there and replace is false; Failed with the system's reason otherwise.
AfxOutcome AfxOpenNewFile(const std::string& path, bool replace, std::FILE*& file, std::string& why);
