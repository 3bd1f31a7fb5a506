// What a test's temporary file holds, read from its start.
#pragma once

#include <cstdio>
#include <string>

inline std::string Text(std::FILE* f)
{
    std::fflush(f);
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;)
        text.push_back(static_cast<char>(c));
    return text;
}
