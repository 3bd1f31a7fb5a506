// The program's resources: the main menu, the about box, the strings, the icon and the
// version block, all in Japanese (language 0x0411); and the page's session menu and texts.
#include "app/ResourceIds.h"
#include "framework/Afx.h"
#include "framework/Resources.h"
#include "framework/System.h"

namespace {

// An entry with null text and command 0 is a separator. It takes a place in the array, so it
// counts towards the length given in kMainMenuPopups: three commands and one separator make 4.
const AfxMenuItem kFileItems[] = {
    {"画像の保存(&S)...", ID_FILE_SAVE_PICTURE},
    {"ﾘｾｯﾄ(&R)", ID_FILE_RESET},
    {nullptr, 0},
    {"ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", ID_APP_EXIT},
};
// One item per tank, with its particle count, 400 k^3.
const AfxMenuItem kTankItems[] = {
    {"ﾀﾝｸ &1 (400 粒子)", AfxTankCommand(1), nullptr, true},
    {"ﾀﾝｸ &2 (3,200 粒子)", AfxTankCommand(2), nullptr, true},
    {"ﾀﾝｸ &3 (10,800 粒子)", AfxTankCommand(3), nullptr, true},
    {"ﾀﾝｸ &4 (25,600 粒子)", AfxTankCommand(4), nullptr, true},
    {"ﾀﾝｸ &5 (50,000 粒子)", AfxTankCommand(5), nullptr, true},
};
// Defined ahead of kViewItems, which takes its address. The 5 is the number of rows in kTankItems
// and has to follow AFX_TANK_COUNT, as ShowTank sets the check mark of one item for each tank.
const AfxMenuPopup kTankPopup = {"ﾀﾝｸ(&T)", kTankItems, 5};
// The last entry opens a submenu: its command is 0 and its third field points to the popup. Pause
// is handled by the application, full screen by the main frame.
const AfxMenuItem kViewItems[] = {
    {"一時停止(&P)", ID_VIEW_PAUSE},
    {"全画面表示(&U)", ID_VIEW_FULL_SCREEN},
    {nullptr, 0},
    {"ﾀﾝｸ(&T)", 0, &kTankPopup},
};
const AfxMenuItem kHelpItems[] = {
    {"Aquabox のﾊﾞｰｼﾞｮﾝ情報(&A)...", ID_APP_ABOUT},
};
// The last number of each row is the length of its item array, separators included, written by
// hand. An item added above stays out of the menu until its number grows too.
const AfxMenuPopup kMainMenuPopups[] = {
    {"ﾌｧｲﾙ(&F)", kFileItems, 4},
    {"表示(&V)", kViewItems, 4},
    {"ﾍﾙﾌﾟ(&H)", kHelpItems, 1},
};
const AfxMenuItem kSessionItems[] = {
    {"ｾｯｼｮﾝの記録(&R)", ID_SESSION_RECORD},
    {"ｾｯｼｮﾝの再生(&P)...", ID_SESSION_PLAY},
    {"ﾘﾝｸのｺﾋﾟｰ(&L)", ID_SESSION_COPY_LINK},
    {"再生の停止(&S)", ID_SESSION_STOP_PLAYING},
};
const AfxMenuPopup kSessionPopups[] = {
    {"ｾｯｼｮﾝ(&S)", kSessionItems, 4},
};
// Each menu is found by its identifier. The session menu is a resource of its own because it is
// placed into the frame's menu, before the last popup, here the help one.
const AfxMenuResource kMenus[] = {
    {IDR_MAINFRAME, kMainMenuPopups, 3},
    {AFX_IDR_SESSION, kSessionPopups, 1},
};

// F11 toggles full screen, while Escape only leaves it: the frame's handler does nothing when the
// window is not full screen. Escape and F12 have no item in the main menu, so these rows are their
// only mention there.
const AfxAccelerator kMainAccelerators[] = {
    {FVIRTKEY | FCONTROL, 'S', ID_FILE_SAVE_PICTURE},
    {FVIRTKEY | FCONTROL, 'R', ID_FILE_RESET},
    {FVIRTKEY | FCONTROL, 'Q', ID_APP_EXIT},
    {FVIRTKEY, VK_SPACE, ID_VIEW_PAUSE},
    {FVIRTKEY, VK_F11, ID_VIEW_FULL_SCREEN},
    {FVIRTKEY, VK_ESCAPE, ID_VIEW_LEAVE_FULL_SCREEN},
    {FVIRTKEY, VK_F12, ID_SESSION_STOP_PLAYING},
};
// Carries the same identifier as the main menu, so the frame's one resource number covers its keys
// as well.
const AfxAcceleratorResource kAccelerators[] = {
    {IDR_MAINFRAME, kMainAccelerators, 7},
};

const AfxDialogControl kAboutControls[] = {
    {AfxControlKind::StaticIcon, -1, nullptr, IDR_MAINFRAME, 11, 17, 20, 20, SS_ICON},
    {AfxControlKind::StaticText, -1, "Aquabox Version 1.0", 0, 40, 10, 119, 8, SS_LEFT | SS_NOPREFIX | WS_GROUP},
    {AfxControlKind::StaticText, -1, "Copyright (C) 2026 Aquabox developers", 0, 40, 25, 188, 8, SS_LEFT | WS_GROUP},
    {AfxControlKind::PushButton, IDOK, "OK", 0, 178, 7, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP},
};
const AfxDialogResource kDialogs[] = {
    {IDD_ABOUTBOX, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 0, 0, 235, 55,
     "Aquaboxのﾊﾞｰｼﾞｮﾝ情報", 9, "ＭＳ Ｐゴシック", kAboutControls, 4},
};

// The text for a failed save ends in a colon and a space because the file's path is appended to
// it. AFX_IDS_APP_TITLE is the application's default name.
const AfxStringResource kStrings[] = {
    {IDR_MAINFRAME, "Aquabox"},
    {AFX_IDS_APP_TITLE, "Aquabox"},
    {AFX_IDP_FAILED_TO_SAVE_PICTURE, "画像を保存できませんでした: "},
    {AFX_IDS_PROGRAM_ENDED, "Aquabox は終了しました。"},
    {AFX_IDS_START_AGAIN, "もう一度起動"},
    {AFX_IDS_LINK_COPIED, "ﾘﾝｸをｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰしました。"},
    {AFX_IDS_LINK_NOT_COPIED, "ﾘﾝｸをｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰできませんでした。ここからｺﾋﾟｰしてください:"},
};

// The sixteen standard colours.
const std::uint32_t kIconPalette[16] = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

// A glass box, half full, the surface tilted as the liquid sloshes.
const char* const kIcon32[32] = {
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    ".888888888888888888888888888888.",
    ".800000000000000000000000000008.",
    ".800000000000000000000000000008.",
    ".800000000000000000000000000008.",
    ".800000000000000000000000000008.",
    ".800000000000000000000000000008.",
    ".800000000000000000000000000008.",
    ".800000000000000000000000000008.",
    ".800000000000000000000000000008.",
    ".800000000000000000009999999008.",
    ".800000000000000000999999999998.",
    ".800000000000000099999911199998.",
    ".890000000000099999911111111198.",
    ".899900000009999991111111111118.",
    ".899999999999991111111111111118.",
    ".811999999999111111111111111118.",
    ".811111999111111111111111111118.",
    ".811111111111111111111111111118.",
    ".811111111111111111111111111118.",
    ".811111111111111111111111111118.",
    ".811111111111111111111111111118.",
    ".811111111111111111111111111118.",
    ".811111111111111111111111111118.",
    ".811111111111111111111111111118.",
    ".811111111111111111111111111118.",
    ".888888888888888888888888888888.",
    "................................",
};
// The same picture drawn by hand for the small size, with its own outline and surface. It keeps
// the digits of the large one: 8 for the glass, 0 for the empty part, 9 and 1 for the liquid.
const char* const kIcon16[16] = {
    "................",
    "................",
    "................",
    ".88888888888888.",
    ".80000000000008.",
    ".80000000000008.",
    ".80000000000008.",
    ".80000000009998.",
    ".80000000999998.",
    ".89000999911118.",
    ".89999911111118.",
    ".81111111111118.",
    ".81111111111118.",
    ".81111111111118.",
    ".88888888888888.",
    "................",
};

// Width and height must match the strings: as many rows as the height, each as long as the width.
// Both sizes share one palette.
const AfxIconImage kIconImages[] = {
    {32, 32, kIconPalette, kIcon32},
    {16, 16, kIconPalette, kIcon16},
};
const AfxIconResource kIcons[] = {
    {IDR_MAINFRAME, kIconImages, 2},
};

const AfxVersionString kVersionStrings[] = {
    {"CompanyName", ""},
    {"FileDescription", "Aquabox MFC ｱﾌﾟﾘｹｰｼｮﾝ"},
    {"FileVersion", "1, 0, 0, 1"},
    {"InternalName", "Aquabox"},
    {"LegalCopyright", "Copyright (C) 2026 Aquabox developers"},
    {"LegalTrademarks", ""},
    {"OriginalFilename", "Aquabox.EXE"},
    {"ProductName", "Aquabox ｱﾌﾟﾘｹｰｼｮﾝ"},
    {"ProductVersion", "1, 0, 0, 1"},
};
// The numbers repeat the FileVersion and ProductVersion texts above, so change them together. 1200
// is the code page of UTF-16. The string count is computed here, unlike the counts of the other
// tables.
const AfxVersionResource kVersion = {
    {1, 0, 0, 1}, {1, 0, 0, 1}, VOS__WINDOWS32, VFT_APP, 0x0411, 1200, kVersionStrings, sizeof kVersionStrings / sizeof kVersionStrings[0],
};

// Each array is followed by its number of rows, except the single version block. A new string, for
// example, needs the 7 raised to 8.
const AfxResourceTable kResources = {
    kMenus, 2, kDialogs, 1, kStrings, 7, kIcons, 1, &kVersion, kAccelerators, 1,
};

} // namespace

// The one name here visible outside the unnamed namespace. The tables are static and constant, so
// the reference and every pointer reached through it stay valid for the whole run, and callers
// free nothing.
const AfxResourceTable& AfxGetResourceTable()
{
    return kResources;
}
