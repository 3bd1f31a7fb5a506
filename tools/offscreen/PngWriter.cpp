#include "PngWriter.h"

#include "framework/UserText.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// libpng's own messages stay off stderr: the failure is told in one line of ours.
void FailQuietly(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void WarnQuietly(png_structp, png_const_charp)
{
}

} // namespace

bool WritePng(const offscreen::Image& image, const std::string& path, std::string& error)
{
    error = "cannot write " + QuotedPath(path);
    if (image.rgba == nullptr || image.width <= 0 || image.height <= 0)
        return false;
    errno = 0;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr)
        return error += std::string(": ") + std::strerror(errno), false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, FailQuietly, WarnQuietly);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    // The window shows no alpha: the picture is written as RGB, the bottom row last.
    std::vector<png_byte> row(static_cast<std::size_t>(image.width) * 3);
    bool ok = info != nullptr;
    if (ok && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, f);
        png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                     PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = image.height - 1; y >= 0; --y) {
            const std::uint8_t* src = image.rgba + static_cast<std::size_t>(y) * image.width * 4;
            for (int x = 0; x < image.width; ++x) {
                row[x * 3 + 0] = src[x * 4 + 0];
                row[x * 3 + 1] = src[x * 4 + 1];
                row[x * 3 + 2] = src[x * 4 + 2];
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
    } else {
        ok = false;
    }
    png_destroy_write_struct(&png, &info);
    if (std::fclose(f) != 0)
        ok = false;
    // The system's reason, where a write or the close gave one.
    if (!ok && errno != 0)
        error += std::string(": ") + std::strerror(errno);
    if (ok)
        error.clear();
    return ok;
}
