// Desktop backend: the view's picture, shown again and saved.
//
// Provides: a GL window exposed while no frame runs (a menu, a dialog, the pause) draws its
// scene again and presents it (AfxRedrawWindow), so that a menu, a dialog or another window
// moved across it leaves no trace; and its picture, drawn again and read back from the
// buffer it is presented from (the back buffer of a double-buffered window, the front of a
// single-buffered one), saved as PNG through the desktop's file dialog. The dialog bears the
// name of the menu item whose command opened it, opens over the main window within the
// work area of its screen, and proposes the name in the user's pictures folder (the XDG
// one, else home). A file that cannot be written is told in a message box: string
// AFX_IDP_FAILED_TO_SAVE_PICTURE, the path and the system's reason; no part of it is left.
// Leaves out: pictures of windows without a GL canvas, and any format but PNG.
#include "framework/Backend.h"
#include "framework/BackendCalls.h"
#include "framework/FileSystem.h"
#include "framework/Gdi.h"
#include "framework/desktop/KeptPicture.h"
#include "framework/wx/WxInternal.h"

#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/glcanvas.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/mstream.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <GL/gl.h>
#include <GL/glx.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Where the picture asked for is read to, during its present; null at every other present.
AfxKeptPicture* g_wanted = nullptr;

// The file dialog's outer size where the work area has room for it, in the toolkit's units.
const wxSize kSaveDialogSize(800, 600);

bool IsCurrent(HWND hWnd)
{
    return hWnd != nullptr && hWnd->canvas != nullptr && glXGetCurrentContext() != nullptr &&
           glXGetCurrentDrawable() == hWnd->canvas->GetXWindow();
}

bool DoubleBuffered(HWND hWnd)
{
    return hWnd->pixelFormat >= 1 && hWnd->pixelFormat <= 4;
}

// The pictures folder of the XDG user directories, else the home folder.
wxString PicturesFolder()
{
    const wxString pictures = wxStandardPaths::Get().GetUserDir(wxStandardPaths::Dir_Pictures);
    if (!pictures.empty() && wxFileName::DirExists(pictures))
        return pictures;
    return wxGetHomeDir();
}

// The title of the main frame's menu item of the command being delivered, or empty.
wxString CommandTitle()
{
    const UINT command = wxbackend::CurrentCommand();
    CWnd* pMain = AfxGetMainWnd();
    const AfxMenuResource* menu = pMain != nullptr && pMain->m_hWnd != nullptr ? pMain->m_hWnd->menu : nullptr;
    if (command == 0 || menu == nullptr)
        return wxString();
    for (std::size_t p = 0; p < menu->count; ++p) {
        for (std::size_t i = 0; i < menu->popups[p].count; ++i) {
            const AfxMenuItem& item = menu->popups[p].items[i];
            if (item.text != nullptr && item.id == command)
                return wxString::FromUTF8(AfxMenuTitle(item.text));
        }
    }
    return wxString();
}

// The desktop's save dialog, over the main window within the work area of its screen. The
// toolkit gives its file dialog a size of its own, as wide as its texts and folders ask
// and wider than many screens, and ignores a size asked of it; the window itself takes
// one once it is shown.
class SaveDialog : public wxFileDialog {
public:
    SaveDialog(const wxString& title, const wxString& folder, const wxString& name)
        : wxFileDialog(wxbackend::MainWindow(), title, folder, name, "PNG (*.png)|*.png",
                       wxFD_SAVE | wxFD_OVERWRITE_PROMPT)
    {
        Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
            event.Skip();
            if (event.IsShown())
                PlaceOverMainWindow();
        });
    }

private:
    // The outer frame, the window manager's borders and title included, within the area.
    void PlaceOverMainWindow()
    {
        wxWindow* main = wxbackend::MainWindow();
        const int index = main != nullptr ? wxDisplay::GetFromWindow(main) : wxNOT_FOUND;
        const wxRect area = wxDisplay(index != wxNOT_FOUND ? static_cast<unsigned>(index) : 0u).GetClientArea();
        wxRect outer(wxPoint(), wxSize(std::min(kSaveDialogSize.x, area.width), std::min(kSaveDialogSize.y, area.height)));
        outer = outer.CentreIn(main != nullptr ? main->GetScreenRect() : area);
        outer.x = std::max(area.x, std::min(outer.x, area.GetRight() + 1 - outer.width));
        outer.y = std::max(area.y, std::min(outer.y, area.GetBottom() + 1 - outer.height));
        // The toolkit knows nothing of the manager's frame around this window: it is taken
        // to be the one around the main window.
        const wxSize frame = ManagerFrame(main);
        wxTopLevelWindow::DoSetSize(outer.x, outer.y, outer.width - frame.x, outer.height - frame.y,
                                    wxSIZE_ALLOW_MINUS_ONE);
    }

    // What the window manager adds around a frame: its outer size beyond its window, less
    // the menu bar, which is the window's.
    static wxSize ManagerFrame(wxWindow* main)
    {
        auto* frame = dynamic_cast<wxFrame*>(main);
        if (frame == nullptr || frame->IsFullScreen())
            return wxSize();
        wxSize extra = frame->GetSize() - frame->GetClientSize();
        if (wxMenuBar* bar = frame->GetMenuBar(); bar != nullptr && bar->IsShown())
            extra.y -= bar->GetSize().y;
        // At a scale above 1 the toolkit counts each side of the manager's frame, whole
        // device pixels, in its units rounded down: a unit more a side keeps it all in.
        if (frame->GetContentScaleFactor() > 1.0)
            extra += wxSize(2, 2);
        return wxSize(std::max(extra.x, 0), std::max(extra.y, 0));
    }
};

// The picture as the file holds it, top row first.
wxImage ImageOf(const AfxKeptPicture& picture)
{
    const int width = picture.width;
    const int height = picture.height;
    wxImage image(width, height, false);
    unsigned char* rgb = image.GetData();
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = &picture.rgba[static_cast<std::size_t>(height - 1 - y) * width * 4];
        for (int x = 0; x < width; ++x) {
            std::memcpy(rgb, row + x * 4, 3);
            rgb += 3;
        }
    }
    return image;
}

// Writes the PNG bytes to the path; false with the system's reason, leaving no file.
bool WriteFile(const std::string& path, const wxMemoryOutputStream& png, std::string& why)
{
    std::FILE* file = nullptr;
    if (AfxOpenNewFile(path, true, file, why) != AfxOutcome::Done)
        return false;
    const wxStreamBuffer* buffer = png.GetOutputStreamBuffer();
    const std::size_t size = png.GetSize();
    errno = 0;
    bool written = std::fwrite(buffer->GetBufferStart(), 1, size, file) == size;
    int error = errno;
    if (std::fclose(file) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written)
        return true;
    why = std::strerror(error != 0 ? error : EIO);
    std::remove(path.c_str());
    return false;
}

} // namespace

void wxbackend::PaintAgain(HWND hWnd)
{
    if (IsCurrent(hWnd) && AfxIsWindowDrawable(hWnd))
        AfxRedrawWindow(CWnd::FromHandle(hWnd));
}

void wxbackend::KeepPictureIfAsked(HWND hWnd)
{
    if (g_wanted == nullptr || !AfxInRedraw() || !IsCurrent(hWnd))
        return;
    const wxSize size = hWnd->window->ToPhys(hWnd->window->GetClientSize());
    AfxKeepPicture(*g_wanted, DoubleBuffered(hWnd) ? GL_BACK : GL_FRONT, 0, 0, size.x, size.y);
}

void AfxBackendSaveWindowPicture(HWND hWnd, LPCTSTR lpszFileName)
{
    // Taken before the dialog opens: the picture the user asked for.
    AfxKeptPicture picture;
    if (hWnd != nullptr && IsCurrent(hWnd)) {
        g_wanted = &picture;
        AfxRedrawWindow(CWnd::FromHandle(hWnd));
        g_wanted = nullptr;
    }
    if (picture.Empty())
        return;
    const wxImage image = ImageOf(picture);

    SaveDialog dialog(CommandTitle(), PicturesFolder(), wxbackend::FromUtf8(lpszFileName));
    int answer = wxID_CANCEL;
    {
        const wxbackend::ModalScope modal;
        answer = dialog.ShowModal();
    }
    if (answer != wxID_OK)
        return;
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(new wxPNGHandler);
    const wxString path = dialog.GetPath();
    const std::string file = path.utf8_str().data();
    wxMemoryOutputStream png;
    std::string why;
    bool saved = false;
    {
        // The toolkit would log its own error window; the message box says it once.
        const wxLogNull quiet;
        saved = image.SaveFile(png, wxBITMAP_TYPE_PNG);
    }
    if (!saved)
        why = std::strerror(ENOMEM);
    else
        saved = WriteFile(file, png, why);
    if (!saved) {
        const LPCTSTR lead = AfxLoadString(AFX_IDP_FAILED_TO_SAVE_PICTURE);
        const std::string text = std::string(lead != nullptr ? lead : "") + file + ": " + why;
        AfxMessageBox(text.c_str(), MB_OK | MB_ICONEXCLAMATION);
    }
}
