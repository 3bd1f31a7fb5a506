// Writes the pictures of the desktop entry's icon, one PNG per size asked for, as
// DIR/<n>x<n>/apps/aquabox.png (the hicolor theme's layout). A size the icon resource has
// is its own picture; a larger one is the same design described as shapes and drawn at
// that size with antialiasing, so that it stays sharp rather than a blurred enlargement.
#include "app/ResourceIds.h"
#include "framework/Resources.h"
#include "math/CrMath.h"

#include <wx/filename.h>
#include <wx/image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The design, in the 32 x 32 picture's units: a grey frame of one unit, a dark inside,
// and the liquid below a wave whose surface is a lit band.
constexpr double kDesignUnits = 32.0;
constexpr double kFrameLeft = 1.0, kFrameTop = 5.0, kFrameRight = 31.0, kFrameBottom = 31.0;
constexpr double kFrameWidth = 1.0;
constexpr double kBandDepth = 2.5;
constexpr double kPi = 3.14159265358979323846;

// The palette entries the pictures use.
constexpr int kInside = 0, kLiquid = 1, kFrame = 8, kBand = 9;

// The liquid's top, fitted to the 32 x 32 picture: lowest near x = 8, its crest near x = 24.
double WaveTop(double x)
{
    return 16.5 + 2.5 * crmath::Cos(kPi * (x - 8.0) / 16.0);
}

// The frame's edges in whole pixels of one size, so that it stays crisp at every size.
struct PixelFrame {
    double left, top, right, bottom, width;
};

PixelFrame FrameAt(double pixelsPerUnit)
{
    return {std::round(kFrameLeft * pixelsPerUnit), std::round(kFrameTop * pixelsPerUnit),
            std::round(kFrameRight * pixelsPerUnit), std::round(kFrameBottom * pixelsPerUnit),
            std::fmax(1.0, std::round(kFrameWidth * pixelsPerUnit))};
}

// The palette entry at a point in pixels, or -1 outside the frame.
int DesignColour(const PixelFrame& f, double pixelsPerUnit, double x, double y)
{
    if (x < f.left || x >= f.right || y < f.top || y >= f.bottom)
        return -1;
    if (x < f.left + f.width || x >= f.right - f.width || y < f.top + f.width || y >= f.bottom - f.width)
        return kFrame;
    const double top = WaveTop(x / pixelsPerUnit) * pixelsPerUnit;
    if (y < top)
        return kInside;
    return y < top + kBandDepth * pixelsPerUnit ? kBand : kLiquid;
}

// Each pixel is the mean of a grid of samples, colours weighted by their cover.
wxImage DrawnPicture(int size, const std::uint32_t* palette)
{
    constexpr int kSamples = 16;
    wxImage out(size, size);
    out.InitAlpha();
    const double pixelsPerUnit = size / kDesignUnits;
    const PixelFrame frame = FrameAt(pixelsPerUnit);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            double r = 0, g = 0, b = 0;
            int covered = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const int index = DesignColour(frame, pixelsPerUnit, px + (sx + 0.5) / kSamples,
                                                   py + (sy + 0.5) / kSamples);
                    if (index < 0)
                        continue;
                    const std::uint32_t rgb = palette[index];
                    r += (rgb >> 16) & 0xFF;
                    g += (rgb >> 8) & 0xFF;
                    b += rgb & 0xFF;
                    ++covered;
                }
            }
            if (covered == 0) {
                out.SetRGB(px, py, 0, 0, 0);
                out.SetAlpha(px, py, wxIMAGE_ALPHA_TRANSPARENT);
                continue;
            }
            out.SetRGB(px, py, static_cast<unsigned char>(std::lround(r / covered)),
                       static_cast<unsigned char>(std::lround(g / covered)),
                       static_cast<unsigned char>(std::lround(b / covered)));
            out.SetAlpha(px, py, static_cast<unsigned char>(std::lround(255.0 * covered / (kSamples * kSamples))));
        }
    }
    return out;
}

// A size the icon resource has: its own picture.
wxImage OwnPicture(const AfxIconImage& image)
{
    const std::vector<std::uint8_t> rgba = AfxIconRgba(image);
    wxImage out(image.width, image.height);
    out.InitAlpha();
    unsigned char* rgb = out.GetData();
    unsigned char* alpha = out.GetAlpha();
    for (std::size_t i = 0; i < rgba.size() / 4; ++i) {
        rgb[3 * i] = rgba[4 * i];
        rgb[3 * i + 1] = rgba[4 * i + 1];
        rgb[3 * i + 2] = rgba[4 * i + 2];
        alpha[i] = rgba[4 * i + 3];
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: aquabox-icon-pictures DIR SIZE...\n");
        return 2;
    }
    const AfxIconResource* icon = AfxFindIcon(IDR_MAINFRAME);
    if (icon == nullptr || icon->count == 0) {
        std::fprintf(stderr, "aquabox-icon-pictures: the program has no icon %u\n", IDR_MAINFRAME);
        return 1;
    }
    wxImage::AddHandler(new wxPNGHandler);
    for (int i = 2; i < argc; ++i) {
        char* end = nullptr;
        const long size = std::strtol(argv[i], &end, 10);
        if (end == argv[i] || *end != '\0' || size < 1 || size > 1024) {
            std::fprintf(stderr, "aquabox-icon-pictures: not a size: %s\n", argv[i]);
            return 2;
        }
        const AfxIconImage* own = nullptr;
        for (std::size_t k = 0; k < icon->count; ++k) {
            if (icon->images[k].width == size && icon->images[k].height == size)
                own = &icon->images[k];
        }
        const wxImage picture = own != nullptr ? OwnPicture(*own)
                                               : DrawnPicture(static_cast<int>(size), icon->images[0].palette);
        const wxString dir = wxString::Format("%s/%ldx%ld/apps", argv[1], size, size);
        if (!wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL) ||
            !picture.SaveFile(dir + "/aquabox.png", wxBITMAP_TYPE_PNG)) {
            std::fprintf(stderr, "aquabox-icon-pictures: cannot write %s/aquabox.png\n", dir.utf8_str().data());
            return 1;
        }
    }
    return 0;
}
