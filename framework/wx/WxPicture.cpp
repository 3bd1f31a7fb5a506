// Desktop backend: the view's last presented picture, shown again and saved.
//
// Provides: a copy of each picture read back just before it is presented (the back buffer
// of a double-buffered window, the front of a single-buffered one), drawn again into the
// window and presented whenever it is exposed, so that a menu, a dialog or another window
// moved across it leaves no trace while no frame runs; and the picture saved as PNG
// through the desktop's file dialog, proposed in the user's pictures folder (the XDG one,
// else home), with a message box (string AFX_IDP_FAILED_TO_SAVE_PICTURE and the path)
// when it cannot be written.
// Leaves out: pictures of windows without a GL canvas, and any format but PNG.
#include "framework/Backend.h"
#include "framework/Gdi.h"
#include "framework/wx/WxInternal.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/glcanvas.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <GL/gl.h>
#include <GL/glx.h>

#include <cstring>

namespace {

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

} // namespace

void wxbackend::KeepPicture(HWND hWnd)
{
    if (!IsCurrent(hWnd))
        return;
    const wxSize size = hWnd->window->ToPhys(hWnd->window->GetClientSize());
    AfxKeepPicture(hWnd->picture, DoubleBuffered(hWnd) ? GL_BACK : GL_FRONT, 0, 0, size.x, size.y);
}

void wxbackend::PresentAgain(HWND hWnd)
{
    if (hWnd->picture.Empty() || !IsCurrent(hWnd) || !AfxIsWindowDrawable(hWnd))
        return;
    AfxDrawKeptPicture(hWnd->picture, DoubleBuffered(hWnd) ? GL_BACK : GL_FRONT);
    glFinish();
    if (DoubleBuffered(hWnd))
        hWnd->canvas->SwapBuffers();
}

void AfxBackendSaveWindowPicture(HWND hWnd, LPCTSTR lpszFileName)
{
    if (hWnd == nullptr || hWnd->picture.Empty())
        return;
    // Taken before the dialog opens: the picture the user asked for, top row first.
    const int width = hWnd->picture.width;
    const int height = hWnd->picture.height;
    wxImage image(width, height, false);
    unsigned char* rgb = image.GetData();
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = &hWnd->picture.rgba[static_cast<std::size_t>(height - 1 - y) * width * 4];
        for (int x = 0; x < width; ++x) {
            std::memcpy(rgb, row + x * 4, 3);
            rgb += 3;
        }
    }

    wxFileDialog dialog(wxbackend::MainWindow(), wxString(), PicturesFolder(), wxbackend::FromUtf8(lpszFileName),
                        "PNG (*.png)|*.png", wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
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
    bool saved = false;
    {
        // The toolkit would log its own error window; the message box says it once.
        const wxLogNull quiet;
        saved = image.SaveFile(path, wxBITMAP_TYPE_PNG);
    }
    if (!saved) {
        const wxString text = wxbackend::FromUtf8(AfxLoadString(AFX_IDP_FAILED_TO_SAVE_PICTURE)) + path;
        AfxMessageBox(text.utf8_str(), MB_OK | MB_ICONEXCLAMATION);
    }
}
