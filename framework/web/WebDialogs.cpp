// Page backend: modal dialogs from templates and message boxes, as HTML dialogs.
//
// Provides: a dialog built from its template (caption, close box, static icons and texts,
// push buttons, the default button), its positions and sizes converted from dialog units
// by the dialog font's average character width and height, centred over the page; the
// OK button, Enter, Esc and the close box end it. Message boxes with the text, one OK
// button, the warning icon and the caption, their text also one line on the console.
// While any of them is open, no idle call reaches the application and the page's input
// goes to the dialog alone.
//
// Nothing blocks in a page: a modal loop would stop the browser too. So DoModal shows the
// dialog and returns 0 at once, with the dialog still open: no button has ended it yet,
// so the framework exchanges no data (the about box has none), and the dialog object,
// which its caller may destroy on return, is not needed again: the page holds copies of
// everything it shows. The frames stay stopped until the dialog is closed, as they stand
// still during a desktop's modal loop, so the scene goes on the same way: a played
// `command about` waits for its OK, as it does on the desktop. A message box returns IDOK,
// the result of its one button, at once.
// Leaves out: other control kinds, dialog procedures and data exchange with controls,
// keyboard mnemonics of static texts, and message box types other than OK with the
// warning icon.
#include "framework/Backend.h"
#include "framework/web/WebInternal.h"

#include <cstdio>

INT_PTR AfxBackendDoModal(CDialog*, const AfxDialogResource& tmpl)
{
    aquabox_js_dialog_begin(tmpl.caption != nullptr ? tmpl.caption : "", tmpl.cx, tmpl.cy, tmpl.pointSize,
                            tmpl.faceName != nullptr ? tmpl.faceName : "");
    for (std::size_t i = 0; i < tmpl.count; ++i) {
        const AfxDialogControl& c = tmpl.controls[i];
        switch (c.kind) {
        case AfxControlKind::StaticIcon: {
            // An icon control takes the size of the icon's large image, whatever the template says.
            const AfxIconResource* icon = AfxFindIcon(c.iconId);
            const AfxIconImage* image = icon != nullptr ? AfxLargestIconImage(*icon) : nullptr;
            if (image != nullptr)
                aquabox_js_dialog_icon(c.x, c.y, image->width, image->height, AfxIconRgba(*image).data());
            break;
        }
        case AfxControlKind::StaticText:
            aquabox_js_dialog_text(c.x, c.y, c.cx, c.cy, c.text != nullptr ? c.text : "",
                                   (c.style & SS_NOPREFIX) != 0 ? 1 : 0);
            break;
        case AfxControlKind::PushButton:
            aquabox_js_dialog_button(c.x, c.y, c.cx, c.cy, c.text != nullptr ? c.text : "",
                                     (c.style & BS_DEFPUSHBUTTON) != 0 ? 1 : 0);
            break;
        }
    }
    aquabox_js_dialog_show();
    return 0;
}

int AfxBackendMessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT)
{
    std::fprintf(stderr, "aquabox: %s\n", lpszText);
    const std::string cause = AfxTakeGLFailure();
    if (!cause.empty())
        std::fprintf(stderr, "aquabox: %s\n", cause.c_str());
    aquabox_js_message_box(lpszText, lpszCaption);
    return IDOK;
}
