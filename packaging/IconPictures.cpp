// Writes the pictures of the desktop entry's icon from the program's icon resource: one
// PNG per image, as DIR/<w>x<h>/apps/aquabox.png (the hicolor theme's layout).
#include "app/ResourceIds.h"
#include "framework/Resources.h"
#include "framework/wx/WxInternal.h"

#include <wx/filename.h>
#include <wx/image.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: aquabox-icon-pictures DIR\n");
        return 2;
    }
    const AfxIconResource* icon = AfxFindIcon(IDR_MAINFRAME);
    if (icon == nullptr) {
        std::fprintf(stderr, "aquabox-icon-pictures: the program has no icon %u\n", IDR_MAINFRAME);
        return 1;
    }
    wxImage::AddHandler(new wxPNGHandler);
    for (std::size_t i = 0; i < icon->count; ++i) {
        const AfxIconImage& image = icon->images[i];
        const wxString dir = wxString::Format("%s/%dx%d/apps", argv[1], image.width, image.height);
        if (!wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL) ||
            !wxbackend::IconImage(image).SaveFile(dir + "/aquabox.png", wxBITMAP_TYPE_PNG)) {
            std::fprintf(stderr, "aquabox-icon-pictures: cannot write %s/aquabox.png\n", dir.utf8_str().data());
            return 1;
        }
    }
    return 0;
}
