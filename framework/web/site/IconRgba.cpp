// Writes the largest picture of the program's icon for the page's web app manifest:
//   aquabox-icon-rgba FILE
// FILE gets "WIDTH HEIGHT\n", then the picture's RGBA rows top down; MakeIcons.js scales it
// to the sizes that an installed page shows. Status 1 with one line on stderr when the icon
// or the file is missing.
#include "app/ResourceIds.h"
#include "framework/Resources.h"

#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: aquabox-icon-rgba FILE\n");
        return 1;
    }
    const AfxResourceTable& table = AfxGetResourceTable();
    const AfxIconImage* largest = nullptr;
    for (std::size_t i = 0; i < table.iconCount; ++i) {
        if (table.icons[i].id != IDR_MAINFRAME)
            continue;
        for (std::size_t k = 0; k < table.icons[i].count; ++k) {
            if (largest == nullptr || table.icons[i].images[k].width > largest->width)
                largest = &table.icons[i].images[k];
        }
    }
    if (largest == nullptr) {
        std::fprintf(stderr, "aquabox-icon-rgba: the program has no icon\n");
        return 1;
    }
    std::vector<unsigned char> rgba;
    for (int y = 0; y < largest->height; ++y) {
        for (int x = 0; x < largest->width; ++x) {
            const std::uint32_t argb = AfxIconPixel(*largest, x, y);
            rgba.push_back(static_cast<unsigned char>(argb >> 16));
            rgba.push_back(static_cast<unsigned char>(argb >> 8));
            rgba.push_back(static_cast<unsigned char>(argb));
            rgba.push_back(static_cast<unsigned char>(argb >> 24));
        }
    }
    std::FILE* out = std::fopen(argv[1], "wb");
    const bool written = out != nullptr && std::fprintf(out, "%d %d\n", largest->width, largest->height) > 0 &&
                         std::fwrite(rgba.data(), 1, rgba.size(), out) == rgba.size();
    if (out == nullptr || std::fclose(out) != 0 || !written) {
        std::fprintf(stderr, "aquabox-icon-rgba: cannot write '%s'\n", argv[1]);
        return 1;
    }
    return 0;
}
