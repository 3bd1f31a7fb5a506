// Desktop backend: icons from the resource data, for the frame, the about box and the
// pictures of the desktop entry.
#include "framework/wx/WxInternal.h"

wxImage wxbackend::IconImage(const AfxIconImage& image)
{
    wxImage out(image.width, image.height);
    out.InitAlpha();
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t argb = AfxIconPixel(image, x, y);
            out.SetRGB(x, y, static_cast<unsigned char>(argb >> 16), static_cast<unsigned char>(argb >> 8),
                       static_cast<unsigned char>(argb));
            out.SetAlpha(x, y, static_cast<unsigned char>(argb >> 24));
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
