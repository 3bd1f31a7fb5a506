// Windows backend: the last presented picture, shown again and saved.
//
// Provides: a copy of each picture read back from the back buffer just before it is
// presented (the part the scene's viewport covers), drawn again and presented when the
// window is painted while no frame runs (a menu, a dialog, the pause), since the system
// keeps nothing of a back buffer after a swap; and the picture saved as PNG with the
// system's imaging component, through the system's save dialog with a name proposed in
// the user's Pictures folder (else the profile folder), a message box (string
// AFX_IDP_FAILED_TO_SAVE_PICTURE and the path) telling a failure.
// Leaves out: formats other than PNG, and pictures of windows that never presented one.
#include "framework/Backend.h"
#include "framework/Gdi.h"
#include "framework/win32/Win32Internal.h"

#include <commdlg.h>
#include <shlobj.h>
#include <wincodec.h>

#include <GL/gl.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The picture of the last present and where in the drawable it was.
struct Picture {
    HWND window = nullptr; // the window whose device context presented it
    GLint x = 0;
    GLint y = 0;
    GLsizei width = 0;
    GLsizei height = 0;
    std::vector<std::uint8_t> rgba; // rows bottom up, as OpenGL reads them
};
Picture g_picture;

void KeepPicture(HDC hdc)
{
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    if (viewport[2] <= 0 || viewport[3] <= 0)
        return;
    // The storage changes with the size only, never from one frame to the next.
    const std::size_t bytes = static_cast<std::size_t>(viewport[2]) * static_cast<std::size_t>(viewport[3]) * 4;
    if (g_picture.rgba.size() != bytes)
        g_picture.rgba.resize(bytes);
    g_picture.window = WindowFromDC(hdc);
    g_picture.x = viewport[0];
    g_picture.y = viewport[1];
    g_picture.width = viewport[2];
    g_picture.height = viewport[3];
    GLint readBuffer = 0;
    glGetIntegerv(GL_READ_BUFFER, &readBuffer);
    glReadBuffer(GL_BACK);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glReadPixels(g_picture.x, g_picture.y, g_picture.width, g_picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 g_picture.rgba.data());
    glPopClientAttrib();
    glReadBuffer(static_cast<GLenum>(readBuffer));
}

// A known folder of the user's, or empty.
std::wstring KnownFolder(REFKNOWNFOLDERID id)
{
    std::wstring folder;
    PWSTR path = nullptr;
    if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &path)) && path != nullptr) {
        const DWORD attributes = GetFileAttributesW(path);
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
            folder = path;
    }
    CoTaskMemFree(path);
    return folder;
}

// The Pictures folder, else the profile folder; empty when neither is known.
std::wstring PicturesFolder()
{
    const std::wstring pictures = KnownFolder(FOLDERID_Pictures);
    return !pictures.empty() ? pictures : KnownFolder(FOLDERID_Profile);
}

template <typename T>
void Release(T*& p)
{
    if (p != nullptr)
        p->Release();
    p = nullptr;
}

// COM for the calling thread, as long as the object lives; the imaging component wants it.
class ComScope {
public:
    ComScope() : m_ok(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~ComScope()
    {
        if (m_ok)
            CoUninitialize();
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

private:
    bool m_ok;
};

} // namespace

bool win32::WritePng(const wchar_t* path, int width, int height, const std::uint8_t* rgbaBottomUp)
{
    if (path == nullptr || width <= 0 || height <= 0 || rgbaBottomUp == nullptr)
        return false;
    // Top row first, blue, green, red: the imaging component's 24-bit order.
    const UINT stride = static_cast<UINT>(width) * 3;
    std::vector<BYTE> bgr(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* in = rgbaBottomUp + static_cast<std::size_t>(height - 1 - y) * width * 4;
        BYTE* out = &bgr[static_cast<std::size_t>(y) * stride];
        for (int x = 0; x < width; ++x, in += 4, out += 3) {
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
        }
    }

    const ComScope com;
    IWICImagingFactory* factory = nullptr;
    IWICStream* stream = nullptr;
    IWICBitmapEncoder* encoder = nullptr;
    IWICBitmapFrameEncode* frame = nullptr;
    IPropertyBag2* options = nullptr;
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    HRESULT hr = CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                  reinterpret_cast<void**>(&factory));
    if (SUCCEEDED(hr))
        hr = factory->CreateStream(&stream);
    if (SUCCEEDED(hr))
        hr = stream->InitializeFromFilename(path, GENERIC_WRITE);
    if (SUCCEEDED(hr))
        hr = factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder);
    if (SUCCEEDED(hr))
        hr = encoder->Initialize(stream, WICBitmapEncoderNoCache);
    if (SUCCEEDED(hr))
        hr = encoder->CreateNewFrame(&frame, &options);
    if (SUCCEEDED(hr))
        hr = frame->Initialize(options);
    if (SUCCEEDED(hr))
        hr = frame->SetSize(static_cast<UINT>(width), static_cast<UINT>(height));
    if (SUCCEEDED(hr))
        hr = frame->SetPixelFormat(&format);
    // The encoder may only offer another format; this one is what every PNG encoder takes.
    if (SUCCEEDED(hr) && !IsEqualGUID(format, GUID_WICPixelFormat24bppBGR))
        hr = E_FAIL;
    if (SUCCEEDED(hr))
        hr = frame->WritePixels(static_cast<UINT>(height), stride, static_cast<UINT>(bgr.size()), bgr.data());
    if (SUCCEEDED(hr))
        hr = frame->Commit();
    if (SUCCEEDED(hr))
        hr = encoder->Commit();
    if (SUCCEEDED(hr))
        hr = stream->Commit(STGC_DEFAULT);
    Release(options);
    Release(frame);
    Release(encoder);
    Release(stream);
    Release(factory);
    // A file begun and not finished is no picture.
    if (FAILED(hr))
        DeleteFileW(path);
    return SUCCEEDED(hr);
}

void win32::PresentAgain(HWND hWnd)
{
    if (g_picture.rgba.empty() || g_picture.window != hWnd || wglGetCurrentContext() == nullptr)
        return;
    HDC hdc = wglGetCurrentDC();
    if (hdc == nullptr || WindowFromDC(hdc) != hWnd)
        return;
    // Whatever state the scene left is put back afterwards: the next frame finds it as its
    // last one left it.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_FOG);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDrawBuffer(GL_BACK);
    glViewport(g_picture.x, g_picture.y, g_picture.width, g_picture.height);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelZoom(1.0f, 1.0f);
    glRasterPos2f(-1.0f, -1.0f);
    glDrawPixels(g_picture.width, g_picture.height, GL_RGBA, GL_UNSIGNED_BYTE, g_picture.rgba.data());
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopClientAttrib();
    glPopAttrib();
    SwapBuffers(hdc);
}

BOOL AfxBackendSwapBuffers(HDC hdc)
{
    if (hdc != nullptr && wglGetCurrentContext() != nullptr && wglGetCurrentDC() == hdc)
        KeepPicture(hdc);
    return SwapBuffers(hdc);
}

void AfxBackendSaveWindowPicture(HWND, LPCTSTR lpszFileName)
{
    if (g_picture.rgba.empty())
        return;
    // Taken before the dialog opens: the picture the user asked for.
    const std::vector<std::uint8_t> rgba = g_picture.rgba;
    const int width = g_picture.width;
    const int height = g_picture.height;

    std::vector<wchar_t> file(32768, L'\0');
    const std::wstring proposed = win32::Widen(lpszFileName);
    proposed.copy(file.data(), file.size() - 1);
    const std::wstring folder = PicturesFolder();
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    CWnd* pMain = AfxGetMainWnd();
    ofn.hwndOwner = pMain != nullptr ? pMain->m_hWnd : nullptr;
    ofn.lpstrFilter = L"PNG (*.png)\0*.png\0";
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = static_cast<DWORD>(file.size());
    ofn.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    ofn.lpstrDefExt = L"png";
    ofn.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY | OFN_EXPLORER;
    if (!GetSaveFileNameW(&ofn))
        return;
    if (!win32::WritePng(file.data(), width, height, rgba.data())) {
        const char* message = AfxLoadString(AFX_IDP_FAILED_TO_SAVE_PICTURE);
        const std::string text = std::string(message != nullptr ? message : "") + win32::Narrow(file.data());
        AfxMessageBox(text.c_str(), MB_OK | MB_ICONEXCLAMATION);
    }
}
