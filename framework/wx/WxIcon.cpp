// Desktop backend: icons from the resource data, for the frame, the about box and the
// pictures of the desktop entry.
#include "framework/wx/WxInternal.h"

namespace {

// A hex digit names a palette entry; anything else is a transparent pixel.
int PaletteIndex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

wxImage wxbackend::IconImage(const AfxIconImage& image)
{
    wxImage out(image.width, image.height);
    out.InitAlpha();
    for (int y = 0; y < image.height; ++y) {
        const char* row = image.rows[y];
        for (int x = 0; x < image.width; ++x) {
            const int index = PaletteIndex(row[x]);
            if (index < 0) {
                out.SetRGB(x, y, 0, 0, 0);
                out.SetAlpha(x, y, wxIMAGE_ALPHA_TRANSPARENT);
                continue;
            }
            const std::uint32_t rgb = image.palette[index];
            out.SetRGB(x, y, static_cast<unsigned char>(rgb >> 16), static_cast<unsigned char>(rgb >> 8),
                       static_cast<unsigned char>(rgb));
            out.SetAlpha(x, y, wxIMAGE_ALPHA_OPAQUE);
        }
    }
    return out;
}

wxIconBundle wxbackend::IconBundle(const AfxIconResource& icon)
{
    wxIconBundle bundle;
    for (std::size_t i = 0; i < icon.count; ++i) {
        wxIcon image;
        image.CopyFromBitmap(wxBitmap(IconImage(icon.images[i])));
        bundle.AddIcon(image);
    }
    return bundle;
}
