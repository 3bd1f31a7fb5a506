// Where the runner writes: every path is checked before anything is created, so that a
// run refused for bad input leaves the filesystem as it was.
#pragma once

#include <string>
#include <vector>

// A file that can be created or overwritten in an existing folder. what names it in the
// error ("picture").
bool CheckWritableFile(const std::string& path, const char* what, std::string& error);

// A folder that exists and can be written into, or can be created with its parents.
bool CheckFolder(const std::string& dir, const char* what, std::string& error);

// Creates the folders that are missing, parents first. If one cannot be made, removes
// again those it made and returns false.
bool CreateFolders(const std::vector<std::string>& dirs, std::string& error);
