/*
 * Tells whether output files and folders can be written, and creates folders as a separate step.
 * The two checks look at the path itself when it exists and at a parent folder when it doesn't,
 * then put one message in error and return false if the answer is no. CreateFolders keeps a list
 * of what it made, so that a failure can be undone. Nothing is remembered between calls, so a
 * check speaks only for the moment it ran.
 */
#include "OutputPaths.h"

#include "FileSystem.h"
#include "UserText.h"

#include <cstring>

namespace {

// False for a missing path as well as for a file; callers that must tell the two apart ask Exists
// too.
bool IsFolder(const std::string& path)
{
    return AfxGetPathKind(path) == AfxPathKind::Folder;
}

bool Exists(const std::string& path)
{
    return AfxGetPathKind(path) != AfxPathKind::Missing;
}

#ifdef _WIN32
constexpr const char* kSeparators = "/\\";
#else
constexpr const char* kSeparators = "/";
#endif

bool IsSeparator(char c)
{
    // strchr also finds the terminating null of kSeparators, so '\0' has to be ruled out.
    return std::strchr(kSeparators, c) != nullptr && c != '\0';
}

// The path without its last part ("." for a bare name, the root for a part of the root).
std::string Parent(const std::string& path)
{
    std::size_t end = path.size();
    // Trailing separators don't count as a part: "out/run/" gives "out", as "out/run" does.
    // Stopping at 1 keeps the root.
    while (end > 1 && IsSeparator(path[end - 1]))
        --end;
    const std::size_t slash = path.find_last_of(kSeparators, end - 1);
    if (slash == std::string::npos)
        return ".";
    // A run of separators is cut as one: "a//b" gives "a", and "//b" comes down to cut 0, the
    // root.
    std::size_t cut = slash;
    while (cut > 0 && IsSeparator(path[cut - 1]))
        --cut;
    return cut == 0 ? path.substr(0, 1) : path.substr(0, cut);
}

} // namespace

bool CheckWritableFile(const std::string& path, const char* what, std::string& error)
{
    const std::string shown = std::string("the ") + what + " " + QuotedPath(path);
    std::string why;
    if (Exists(path)) {
        if (IsFolder(path))
            return error = shown + " is a folder", false;
        if (!AfxCanWrite(path, why))
            return error = "cannot write " + shown + ": " + why, false;
        return true;
    }
    // A missing file needs its folder in place already; unlike CheckFolder, this doesn't look
    // further up.
    const std::string dir = Parent(path);
    if (!Exists(dir))
        return error = "cannot write " + shown + ": no folder " + QuotedPath(dir), false;
    if (!IsFolder(dir))
        return error = "cannot write " + shown + ": " + QuotedPath(dir) + " is not a folder", false;
    if (!AfxCanWrite(dir, why))
        return error = "cannot write " + shown + ": " + why, false;
    return true;
}

bool CheckFolder(const std::string& dir, const char* what, std::string& error)
{
    const std::string shown = std::string("the ") + what + " folder " + QuotedPath(dir);
    if (Exists(dir)) {
        if (!IsFolder(dir))
            return error = shown + " is not a folder", false;
        std::string why;
        if (!AfxCanWrite(dir, why))
            return error = "cannot write into " + shown + ": " + why, false;
        return true;
    }
    // The nearest part that exists must be a folder that takes new entries.
    std::string existing = Parent(dir);
    // For "out/a/b" with only "out" present, this tries "out/a", then "out". Parent returns "."
    // and "/" for themselves, so the loop must stop there.
    while (!Exists(existing) && existing != "." && existing != "/")
        existing = Parent(existing);
    if (!IsFolder(existing))
        return error = "cannot create " + shown + ": " + QuotedPath(existing) + " is not a folder", false;
    std::string why;
    if (!AfxCanWrite(existing, why))
        return error = "cannot create " + shown + ": " + why, false;
    return true;
}

bool CreateFolders(const std::vector<std::string>& dirs, std::string& error)
{
    std::vector<std::string> made;
    for (const std::string& dir : dirs) {
        // Takes each prefix that ends before a separator or at the end: "a/b" gives "a", then
        // "a/b".
        for (std::size_t i = 1; i <= dir.size(); ++i) {
            if (i != dir.size() && !IsSeparator(dir[i]))
                continue;
            const std::string part = dir.substr(0, i);
            // A drive ("C:") is there but cannot be made.
            if (IsFolder(part))
                continue;
            std::string why;
            const AfxOutcome outcome = AfxMakeFolder(part, why);
            if (outcome == AfxOutcome::Done) {
                made.push_back(part);
            } else if (outcome == AfxOutcome::Failed) {
                error = "cannot create the folder " + QuotedPath(part) + ": " + why;
                // Newest first, since a folder must be empty of its subfolders before it can go.
                // The list spans all of dirs, not just the current one.
                for (auto it = made.rbegin(); it != made.rend(); ++it)
                    AfxRemoveFolder(*it);
                return false;
            }
        }
    }
    return true;
}
