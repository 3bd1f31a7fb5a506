// What the page backend's files share: the native side of a window (KeptWindow.h), the
// state of the page, and the page's own script (Page.js, through library.js) as the C++
// code calls it.
#pragma once

#include "framework/Afx.h"
#include "framework/KeptWindow.h"
#include "framework/Resources.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace web {

// The view (the child of the main frame that draws) and the main frame, or null.
HWND View();
HWND Frame();

// The view's picture as the canvas shows it, rows bottom up; false when there is none.
bool ReadPicture(HWND hView, std::vector<std::uint8_t>& rgba);

// The menu items whose commands a played text holds back are shown disabled while it
// plays; the session's items follow the recording.
void UpdateMenuStates();
// Enables or disables the menu items whose commands a played text holds back.
void EnableHeldItems(bool enabled);

// The key state the page's keyboard events keep.
void SetKeyDown(int vKey, bool down);
void ReleaseKeys();

// Every call of the page's events ends here: the program may have ended in it, and the
// next idle call is asked for.
void AfterEvent();

// The English catalogue, embedded at build time (po/en.po).
extern const unsigned char kEnglishCatalog[];
extern const std::size_t kEnglishCatalogSize;

} // namespace web

// The page's side, in library.js. Texts are UTF-8; pictures are RGBA rows, bottom up
// where they come from GL (the view's picture), top down where they come from a resource.
extern "C" {
// 1 where the browser's languages put Japanese before English.
int aquabox_js_prefers_japanese();
// The page is ready for the program: event handlers in place, the kept text to play.
void aquabox_js_start();
void aquabox_js_title(const char* text);
void aquabox_js_icon(int width, int height, const std::uint8_t* rgba);
// The value of the page address's parameter name (?name=VALUE) into out as UTF-8, cut to
// size bytes with its NUL (nothing written for size 0); its whole length in bytes, or -1
// when the address has no such parameter.
int aquabox_js_url_parameter(const char* name, char* out, int size);
// The frame's menu bar, built popup by popup; an item with id 0 is a separator.
void aquabox_js_menu_popup(const char* text);
void aquabox_js_menu_item(const char* text, unsigned id, const char* key);
// The items from here on are a submenu's, shown as a group under its text in the popup,
// up to a call with an empty text; a radio item's check mark is a dot.
void aquabox_js_menu_group(const char* text);
void aquabox_js_menu_radio(unsigned id);
void aquabox_js_menu_check(unsigned id, int checked);
void aquabox_js_menu_enable(unsigned id, int enabled);
// The scene's area below the menu bar in device pixels (width, then height): the page, or
// the square of its width where the page is taller than wide.
void aquabox_js_client_area(int* size);
void aquabox_js_canvas(int width, int height);
void aquabox_js_focus();
// A dialog from its template, in dialog units, shown once its controls are added; modal
// until a button, Enter, Esc or its close box ends it.
void aquabox_js_dialog_begin(const char* caption, int cx, int cy, int pointSize, const char* face);
void aquabox_js_dialog_icon(int x, int y, int width, int height, const std::uint8_t* rgba);
void aquabox_js_dialog_text(int x, int y, int cx, int cy, const char* text, int noPrefix);
void aquabox_js_dialog_button(int x, int y, int cx, int cy, const char* text, int isDefault);
void aquabox_js_dialog_show();
void aquabox_js_message_box(const char* text, const char* caption);
void aquabox_js_fullscreen(int on);
int aquabox_js_is_fullscreen();
void aquabox_js_save_picture(const char* name, int width, int height, const std::uint8_t* rgba);
void aquabox_js_download(const char* name, const char* text, std::size_t length);
void aquabox_js_choose_file();
void aquabox_js_copy_link(const char* text, std::size_t length, const char* copied, const char* notCopied);
// A frame was presented: frames so far.
void aquabox_js_presented(double frames);
// The program has ended (status 0) or failed; the texts of the page that says so.
void aquabox_js_ended(int status, const char* text, const char* startAgain);
// Asks for the next idle call at the next animation frame.
void aquabox_js_wake();
}
