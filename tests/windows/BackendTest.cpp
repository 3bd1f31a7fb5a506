// The Windows backend's own pieces: the PNG files it writes, the key texts of its menus
// and full screen on a real window.
#include "framework/Backend.h"
#include "framework/win32/Win32Internal.h"

#include <gtest/gtest.h>

#include <wincodec.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Checks the backend by asking Windows what came of each call, not by its return values alone. PNG
// files go to the temporary folder and come back through Decode, which needs the COM set-up that
// the PngTest fixture makes around each test. The key texts are compared with a plain table. The
// window tests give a STATIC window a menu and keys from local arrays linked by pointer and count,
// then read the real window, menu and accelerator handles; they skip themselves where no window
// can be made.
std::wstring TempPath(const wchar_t* name)
{
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    return std::wstring(folder) + name;
}

// True for a folder as well as a file, so it can't tell whether a file was written where a folder
// has the same name.
bool Exists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The rows follow each other without padding, four bytes a pixel: a 3 x 2 picture fills 24 bytes.
struct Decoded {
    UINT width = 0;
    UINT height = 0;
    std::vector<BYTE> bgra; // top row first
};

// Reads a picture file back with the system's decoder, as 32-bit BGRA.
bool Decode(const std::wstring& path, Decoded& out)
{
    // All four start as null, so the releases at the end can tell which were made, whichever step
    // failed.
    IWICImagingFactory* factory = nullptr;
    IWICBitmapDecoder* decoder = nullptr;
    IWICBitmapFrameDecode* frame = nullptr;
    IWICFormatConverter* converter = nullptr;
    // From here each step runs only while hr is a success, so the first failure skips the rest and
    // falls through to the releases. COM must already be initialised on this thread.
    HRESULT hr = CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                  reinterpret_cast<void**>(&factory));
    if (SUCCEEDED(hr))
        hr = factory->CreateDecoderFromFilename(path.c_str(), nullptr, GENERIC_READ, WICDecodeMetadataCacheOnDemand,
                                                &decoder);
    GUID container{};
    if (SUCCEEDED(hr))
        hr = decoder->GetContainerFormat(&container);
    // The system decodes other formats too; without this check a bitmap under a .png name would
    // pass.
    if (SUCCEEDED(hr) && !IsEqualGUID(container, GUID_ContainerFormatPng))
        hr = E_FAIL;
    if (SUCCEEDED(hr))
        hr = decoder->GetFrame(0, &frame);
    if (SUCCEEDED(hr))
        hr = frame->GetSize(&out.width, &out.height);
    if (SUCCEEDED(hr))
        hr = factory->CreateFormatConverter(&converter);
    // Brings whatever pixel format the file has to one byte order, so that the caller can compare
    // plain bytes.
    if (SUCCEEDED(hr))
        hr = converter->Initialize(frame, GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0.0,
                                   WICBitmapPaletteTypeCustom);
    if (SUCCEEDED(hr)) {
        // The size is widened before multiplying, so the product isn't computed in 32 bits where
        // size_t is wider.
        out.bgra.resize(static_cast<std::size_t>(out.width) * out.height * 4);
        // The null rectangle asks for the whole picture; the row stride is width * 4, 12 bytes for
        // 3 pixels.
        hr = converter->CopyPixels(nullptr, out.width * 4, static_cast<UINT>(out.bgra.size()), out.bgra.data());
    }
    if (converter != nullptr)
        converter->Release();
    if (frame != nullptr)
        frame->Release();
    if (decoder != nullptr)
        decoder->Release();
    if (factory != nullptr)
        factory->Release();
    return SUCCEEDED(hr);
}

class PngTest : public ::testing::Test {
protected:
    // A success that says COM was already initialised passes too, and also needs the matching
    // CoUninitialize. Decode has released its interfaces by then.
    void SetUp() override { ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))); }
    void TearDown() override { CoUninitialize(); }
};

// A 3 x 2 picture as OpenGL reads it, bottom row first, each pixel different, so that a
// flipped, mirrored or channel-swapped file shows.
TEST_F(PngTest, PictureReadsBackTopRowFirstInItsColours)
{
    const std::uint8_t rgba[] = {
        // bottom row
        10, 20, 30, 0, 40, 50, 60, 0, 70, 80, 90, 0,
        // top row
        255, 0, 0, 0, 0, 255, 0, 0, 0, 0, 255, 0,
    };
    const std::wstring path = TempPath(L"aquabox-picture-\u6c34.png");
    // Removes what an earlier run may have left, so that Decode can't read an old file.
    DeleteFileW(path.c_str());
    ASSERT_TRUE(win32::WritePng(path.c_str(), 3, 2, rgba));
    Decoded d;
    ASSERT_TRUE(Decode(path, d));
    DeleteFileW(path.c_str());
    ASSERT_EQ(d.width, 3u);
    ASSERT_EQ(d.height, 2u);
    // The input's second row comes first here, with red and blue exchanged: 10, 20, 30, 0 becomes
    // 30, 20, 10, 255. The alpha bytes are 0 in the input and 255 in the file, so the picture is
    // opaque.
    const BYTE expected[] = {
        0, 0, 255, 255, 0, 255, 0, 255, 255, 0, 0, 255,
        30, 20, 10, 255, 60, 50, 40, 255, 90, 80, 70, 255,
    };
    EXPECT_EQ(std::vector<BYTE>(expected, expected + sizeof expected), d.bgra);
}

// Each failure comes with the system's reason, one line.
TEST_F(PngTest, FailuresReturnFalseWithTheReasonAndLeaveNoFile)
{
    const std::uint8_t rgba[4] = {1, 2, 3, 0};
    // System messages often end in a line break, which would spoil a one-line report; the reason
    // must come without it.
    const auto expectReason = [](const std::string& why) {
        EXPECT_FALSE(why.empty());
        EXPECT_EQ(why.find_first_of("\r\n"), std::string::npos) << why;
    };
    std::string why;
    const std::wstring missingFolder = TempPath(L"aquabox-no-such-folder\\picture.png");
    EXPECT_FALSE(win32::WritePng(missingFolder.c_str(), 1, 1, rgba, &why));
    EXPECT_FALSE(Exists(missingFolder));
    expectReason(why);

    // A folder in the file's place.
    const std::wstring folder = TempPath(L"aquabox-picture-folder.png");
    CreateDirectoryW(folder.c_str(), nullptr);
    // Emptied before each call, so that the reason of the failure before can't pass for this
    // one's.
    why.clear();
    EXPECT_FALSE(win32::WritePng(folder.c_str(), 1, 1, rgba, &why));
    RemoveDirectoryW(folder.c_str());
    expectReason(why);

    // A width of 0 with a height of 1 holds no pixel: the call must fail without leaving an empty
    // file behind.
    const std::wstring empty = TempPath(L"aquabox-empty.png");
    why.clear();
    EXPECT_FALSE(win32::WritePng(empty.c_str(), 0, 1, rgba, &why));
    EXPECT_FALSE(Exists(empty));
    expectReason(why);
}

TEST(KeyTextTest, MenuTextsOfTheKeys)
{
    // The modifiers come in a fixed order, Ctrl before Shift, whatever the order of the flag bits.
    const struct {
        BYTE fVirt;
        WORD key;
        const wchar_t* text;
    } cases[] = {
        {FVIRTKEY | FCONTROL, 'S', L"Ctrl+S"},
        {FVIRTKEY | FCONTROL | FSHIFT, '7', L"Ctrl+Shift+7"},
        {FVIRTKEY | FALT, VK_F4, L"Alt+F4"},
        {FVIRTKEY, VK_SPACE, L"Space"},
        {FVIRTKEY, VK_F11, L"F11"},
        {FVIRTKEY, VK_ESCAPE, L"Esc"},
        {FVIRTKEY, VK_LEFT, L""}, // no name here: the item shows no key
        {FCONTROL, 'S', L""},     // a character code, not a virtual key
    };
    for (const auto& c : cases)
        EXPECT_EQ(win32::KeyText(c.fVirt, c.key), c.text) << c.text;
}

// Full screen on a window of the system's own class: borders, title and menu go, the
// monitor is covered, and leaving gives back style, menu and place.
TEST(FullScreenTest, CoversTheMonitorAndGivesBackStyleMenuAndPlace)
{
    // The system registers this class, so the test needs none of its own. The style has the
    // caption and sizing border that full screen must remove, and the place is off the monitor's
    // corner so that a wrong return shows.
    HWND frame = CreateWindowExW(0, L"STATIC", L"full screen", WS_OVERLAPPEDWINDOW, 30, 40, 320, 240, nullptr,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
    if (frame == nullptr)
        GTEST_SKIP() << "no windows here: Wine without a display";
    const AfxMenuItem items[] = {{"&Exit", 1}};
    const AfxMenuPopup popups[] = {{"&File", items, 1}};
    const AfxMenuResource menu = {1, popups, 1};
    AfxBackendSetFrameResources(frame, &menu, nullptr, nullptr);
    ShowWindow(frame, SW_SHOWNORMAL);
    RECT before{};
    GetWindowRect(frame, &before);
    const LONG_PTR styleBefore = GetWindowLongPtrW(frame, GWL_STYLE);
    HMENU menuBefore = GetMenu(frame);
    // Without a menu to begin with, the checks that it goes and comes back would pass on null
    // handles.
    ASSERT_NE(menuBefore, nullptr);

    AfxBackendSetFullScreen(frame, TRUE);
    EXPECT_TRUE(AfxBackendIsFullScreen(frame));
    MONITORINFO monitor{};
    // GetMonitorInfoW needs the size filled in beforehand.
    monitor.cbSize = sizeof monitor;
    ASSERT_TRUE(GetMonitorInfoW(MonitorFromWindow(frame, MONITOR_DEFAULTTONEAREST), &monitor));
    RECT full{};
    GetWindowRect(frame, &full);
    // rcMonitor is the whole monitor, including the part a taskbar takes, which the work area
    // leaves out.
    EXPECT_TRUE(EqualRect(&full, &monitor.rcMonitor));
    EXPECT_EQ(GetWindowLongPtrW(frame, GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME), 0);
    EXPECT_EQ(GetMenu(frame), nullptr);
    // Asking again changes nothing, and forgets nothing of the old place.
    AfxBackendSetFullScreen(frame, TRUE);

    // One call leaves full screen after two requests to enter it. Had the second saved the
    // covering rectangle as the old place, the window would stay that size here.
    AfxBackendSetFullScreen(frame, FALSE);
    EXPECT_FALSE(AfxBackendIsFullScreen(frame));
    RECT after{};
    GetWindowRect(frame, &after);
    EXPECT_TRUE(EqualRect(&after, &before));
    EXPECT_EQ(GetWindowLongPtrW(frame, GWL_STYLE), styleBefore);
    // The same handle must return, not a rebuilt menu, which would lose check marks set before.
    EXPECT_EQ(GetMenu(frame), menuBefore);
    DestroyWindow(frame);
}

TEST(FrameResourcesTest, ItemsShowTheirKeysAndCheckMarksSeparatorsStayAndTheKeysMakeATable)
{
    HWND frame = CreateWindowExW(0, L"STATIC", L"menus", WS_OVERLAPPEDWINDOW, 0, 0, 320, 240, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    if (frame == nullptr)
        GTEST_SKIP() << "no windows here: Wine without a display";
    const AfxMenuItem choices[] = {{"&One", 20, nullptr, true}, {"&Two", 21, nullptr, true}};
    const AfxMenuPopup sub = {"&Choice", choices, 2};
    // The null text makes the separator, and the last item opens sub instead of sending a command.
    const AfxMenuItem items[] = {{"&Save...", 10}, {nullptr, 0}, {"E&xit", 11}, {"&Help", 13}, {"&Choice", 0, &sub}};
    const AfxMenuPopup popups[] = {{"&File", items, 5}};
    const AfxMenuResource menu = {1, popups, 1};
    const AfxAccelerator keys[] = {
        {FVIRTKEY | FCONTROL, 'S', 10},
        {FVIRTKEY | FCONTROL, 'Q', 11},
        {FVIRTKEY, VK_F1, 11}, // a second key: the item shows the first
        {FVIRTKEY, VK_ESCAPE, 12}, // no item of its own
    };
    // Command 13 has no key in the table, so Help must show its text without a tab.
    const AfxAcceleratorResource table = {1, keys, 4};
    AfxBackendSetFrameResources(frame, &menu, nullptr, &table);

    HMENU file = GetSubMenu(GetMenu(frame), 0);
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(GetMenuItemCount(file), 5);
    const wchar_t* expected[] = {L"&Save...\tCtrl+S", nullptr, L"E&xit\tCtrl+Q", L"&Help"};
    // Stops before position 4, the submenu, which is checked by itself below.
    for (int i = 0; i < 4; ++i) {
        if (expected[i] == nullptr) {
            EXPECT_NE(GetMenuState(file, static_cast<UINT>(i), MF_BYPOSITION) & MF_SEPARATOR, 0u);
            continue;
        }
        wchar_t text[64] = {};
        GetMenuStringW(file, static_cast<UINT>(i), text, 64, MF_BYPOSITION);
        EXPECT_STREQ(text, expected[i]);
    }
    // A submenu in its place, of radio items.
    HMENU choice = GetSubMenu(file, 4);
    ASSERT_NE(choice, nullptr);
    ASSERT_EQ(GetMenuItemCount(choice), 2);
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_ID;
    // TRUE makes the 1 a position, not a command: the second choice, whose command is 21.
    ASSERT_TRUE(GetMenuItemInfoW(choice, 1, TRUE, &info));
    EXPECT_EQ(info.wID, 21u);
    EXPECT_NE(info.fType & MFT_RADIOCHECK, 0u);

    HACCEL accelerators = win32::FrameAccelerators();
    ASSERT_NE(accelerators, nullptr);
    // Room for eight, though four are expected, so that surplus entries would show in the count.
    ACCEL copied[8] = {};
    ASSERT_EQ(CopyAcceleratorTableW(accelerators, copied, 8), 4);
    for (int i = 0; i < 4; ++i) {
        // Only these four flags are compared, so any other bit in the copied entry doesn't matter.
        EXPECT_EQ(copied[i].fVirt & (FVIRTKEY | FCONTROL | FSHIFT | FALT), keys[i].fVirt) << i;
        EXPECT_EQ(copied[i].key, keys[i].key) << i;
        EXPECT_EQ(copied[i].cmd, keys[i].cmd) << i;
    }

    // A check mark by command, set and cleared; also while full screen has the menu.
    AfxBackendCheckMenuItem(frame, 11, TRUE);
    EXPECT_NE(GetMenuState(file, 11, MF_BYCOMMAND) & MF_CHECKED, 0u);
    EXPECT_EQ(GetMenuState(file, 10, MF_BYCOMMAND) & MF_CHECKED, 0u);
    AfxBackendCheckMenuItem(frame, 21, TRUE);
    EXPECT_NE(GetMenuState(choice, 21, MF_BYCOMMAND) & MF_CHECKED, 0u) << "found in the submenu";
    // Taking the menu off the window doesn't destroy it, so bar and file stay valid. With GetMenu
    // now null, the next call must find the menu some other way to clear the mark.
    HMENU bar = GetMenu(frame);
    SetMenu(frame, nullptr);
    AfxBackendCheckMenuItem(frame, 11, FALSE);
    EXPECT_EQ(GetMenuState(file, 11, MF_BYCOMMAND) & MF_CHECKED, 0u);
    // The window destroys the menu it has.
    SetMenu(frame, bar);
    DestroyWindow(frame);
}

} // namespace
