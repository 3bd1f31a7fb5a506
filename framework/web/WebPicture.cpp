// Page backend: Save Picture.
//
// Provides: the view's picture as it shows, at its own size (a played text's size too),
// read back from the canvas and downloaded as a PNG file with the name proposed, in
// lower case as the web names files (aquabox.png), opaque; a message box (string
// AFX_IDP_FAILED_TO_SAVE_PICTURE and the name) where there is no picture to read, before
// the first frame or while the WebGL context is lost.
// Leaves out: a choice of folder and name (the browser's downloads decide), and any
// format but PNG.
#include "framework/Backend.h"
#include "framework/web/WebInternal.h"

#include <cctype>
#include <string>

void AfxBackendSaveWindowPicture(HWND hWnd, LPCTSTR lpszFileName)
{
    std::string name = lpszFileName != nullptr ? lpszFileName : "";
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::vector<std::uint8_t> rgba;
    if (hWnd == nullptr || !web::ReadPicture(hWnd, rgba)) {
        const LPCTSTR lead = AfxLoadString(AFX_IDP_FAILED_TO_SAVE_PICTURE);
        const std::string text = std::string(lead != nullptr ? lead : "") + name;
        AfxMessageBox(text.c_str(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    aquabox_js_save_picture(name.c_str(), hWnd->pictureWidth, hWnd->pictureHeight, rgba.data());
}
