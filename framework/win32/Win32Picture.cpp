// Windows backend: the view's picture, saved.
//
// Provides: the picture saved as PNG with the system's imaging component: the view draws
// it again (AfxRedrawWindow) and it is read back from the back buffer just before that
// present (the part the scene's viewport covers), then the system's save dialog asks
// where, with a name proposed in the user's Pictures folder (else the profile folder); a
// message box (string AFX_IDP_FAILED_TO_SAVE_PICTURE, the path and the system's reason)
// tells a failure.
// Leaves out: formats other than PNG, and pictures of windows that never presented one.
#include "framework/Backend.h"
#include "framework/BackendCalls.h"
#include "framework/Gdi.h"
#include "framework/desktop/KeptPicture.h"
#include "framework/win32/Win32Internal.h"

#include <commdlg.h>
#include <shlobj.h>
#include <wincodec.h>

#include <GL/gl.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Where the picture asked for is read to, during its present; null at every other present.
AfxKeptPicture* g_wanted = nullptr;

void KeepPicture()
{
    // The part of the drawable the scene's viewport covers.
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    if (viewport[2] <= 0 || viewport[3] <= 0)
        return;
    AfxKeepPicture(*g_wanted, GL_BACK, viewport[0], viewport[1], viewport[2], viewport[3]);
}

// The system's text for a failure, else its code.
std::string Reason(HRESULT hr)
{
    std::wstring reason = win32::SystemText(static_cast<DWORD>(hr));
    if (reason.empty()) {
        wchar_t code[16];
        swprintf(code, 16, L"0x%08lX", static_cast<unsigned long>(hr));
        reason = code;
    }
    return win32::Narrow(reason.c_str());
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

bool win32::WritePng(const wchar_t* path, int width, int height, const std::uint8_t* rgbaBottomUp, std::string* why)
{
    if (path == nullptr || width <= 0 || height <= 0 || rgbaBottomUp == nullptr) {
        if (why != nullptr)
            *why = Reason(E_INVALIDARG);
        return false;
    }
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
    if (FAILED(hr)) {
        DeleteFileW(path);
        if (why != nullptr)
            *why = Reason(hr);
    }
    return SUCCEEDED(hr);
}

void win32::KeepPictureIfAsked(HDC hdc)
{
    if (g_wanted != nullptr && AfxInRedraw() && hdc != nullptr && wglGetCurrentContext() != nullptr &&
        wglGetCurrentDC() == hdc)
        KeepPicture();
}

void AfxBackendSaveWindowPicture(HWND hWnd, LPCTSTR lpszFileName)
{
    // Taken before the dialog opens: the picture the user asked for.
    AfxKeptPicture picture;
    g_wanted = &picture;
    AfxRedrawWindow(CWnd::FromHandle(hWnd));
    g_wanted = nullptr;
    if (picture.Empty())
        return;

    std::vector<wchar_t> file(32768, L'\0');
    const std::wstring proposed = win32::Widen(lpszFileName);
    proposed.copy(file.data(), file.size() - 1);
    const std::wstring folder = PicturesFolder();
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    CWnd* pMain = AfxGetMainWnd();
    ofn.hwndOwner = pMain != nullptr ? pMain->m_hWnd : nullptr;
    // Titled by the menu item that opened it, as on the other desktops.
    const std::wstring title = win32::CommandTitle();
    ofn.lpstrTitle = title.empty() ? nullptr : title.c_str();
    ofn.lpstrFilter = L"PNG (*.png)\0*.png\0";
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = static_cast<DWORD>(file.size());
    ofn.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    ofn.lpstrDefExt = L"png";
    ofn.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY | OFN_EXPLORER;
    if (!GetSaveFileNameW(&ofn))
        return;
    std::string why;
    if (!win32::WritePng(file.data(), picture.width, picture.height, picture.rgba.data(), &why)) {
        const char* message = AfxLoadString(AFX_IDP_FAILED_TO_SAVE_PICTURE);
        const std::string text =
            std::string(message != nullptr ? message : "") + win32::Narrow(file.data()) + ": " + why;
        AfxMessageBox(text.c_str(), MB_OK | MB_ICONEXCLAMATION);
    }
}
