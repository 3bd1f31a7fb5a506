// Desktop backend: modal dialogs from templates and message boxes.
//
// Provides: a dialog built from its template (caption, close box, static icons and texts,
// push buttons, the default button) with positions and sizes converted from dialog units
// by the dialog font's average character width and height, centred over its owner as
// the platform's modal dialogs are (the template's position is not used); Enter, Esc, the
// OK button and the close box end it. Message boxes with the text, one OK button, the
// warning icon and the caption, centred over the owner, their text also one line on
// stderr. Both are owned by the main window (transient for it, so above it), take the
// keyboard focus, and are modal: no idle call reaches the application while they are open.
// Leaves out: other control kinds, dialog procedures and data exchange with controls
// (the framework calls DoDataExchange), keyboard mnemonics of static texts, and message
// box types other than OK with the warning icon.
#include "framework/Backend.h"
#include "framework/wx/WxInternal.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/fontenum.h>
#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>
#include <wx/settings.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <cmath>
#include <cstdio>

namespace {

// The metric twin of the templates' Japanese face, where the system has it.
constexpr const char* kDialogFace = "IPAPGothic";

wxFont DialogFont(const AfxDialogResource& tmpl)
{
    wxFont font = wxFontEnumerator::IsValidFacename(kDialogFace)
                      ? wxFont(wxFontInfo(tmpl.pointSize).FaceName(kDialogFace))
                      : wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    font.SetPointSize(tmpl.pointSize);
    return font;
}

// Dialog units: a quarter of the average character width across, an eighth of the
// character height down.
struct DialogUnits {
    int charWidth;
    int charHeight;

    DialogUnits(wxWindow* dialog, const wxFont& font)
    {
        wxClientDC dc(dialog);
        dc.SetFont(font);
        const wxSize alphabet = dc.GetTextExtent("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        charWidth = (alphabet.x / 26 + 1) / 2;
        charHeight = dc.GetCharHeight();
    }
    int X(int du) const { return static_cast<int>(std::lround(du * charWidth / 4.0)); }
    int Y(int du) const { return static_cast<int>(std::lround(du * charHeight / 8.0)); }
};

int ButtonId(int id)
{
    if (id == IDOK)
        return wxID_OK;
    if (id == IDCANCEL)
        return wxID_CANCEL;
    return id;
}

void AddControl(wxDialog& dialog, const AfxDialogControl& c, const DialogUnits& du)
{
    const wxPoint pos(du.X(c.x), du.Y(c.y));
    const wxSize size(du.X(c.cx), du.Y(c.cy));
    switch (c.kind) {
    case AfxControlKind::StaticIcon: {
        // An icon control takes the size of the icon's large image, whatever the template says.
        const AfxIconResource* icon = AfxFindIcon(c.iconId);
        if (icon == nullptr || icon->count == 0)
            return;
        const AfxIconImage* large = &icon->images[0];
        for (std::size_t i = 1; i < icon->count; ++i) {
            if (icon->images[i].width > large->width)
                large = &icon->images[i];
        }
        new wxStaticBitmap(&dialog, wxID_ANY, wxBitmap(wxbackend::IconImage(*large)), pos,
                           wxSize(large->width, large->height));
        break;
    }
    case AfxControlKind::StaticText: {
        auto* text = new wxStaticText(&dialog, wxID_ANY, wxString(), pos, size, wxST_NO_AUTORESIZE | wxALIGN_LEFT);
        if (c.style & SS_NOPREFIX)
            text->SetLabelText(wxbackend::FromUtf8(c.text));
        else
            text->SetLabel(wxbackend::FromUtf8(c.text));
        break;
    }
    case AfxControlKind::PushButton: {
        auto* button = new wxButton(&dialog, ButtonId(c.id), wxbackend::FromUtf8(c.text), pos, size);
        if (c.style & BS_DEFPUSHBUTTON) {
            button->SetDefault();
            button->SetFocus();
        }
        break;
    }
    }
}

} // namespace

INT_PTR AfxBackendDoModal(CDialog*, const AfxDialogResource& tmpl)
{
    wxWindow* owner = wxbackend::MainWindow();
    wxDialog dialog(owner, wxID_ANY, wxbackend::FromUtf8(tmpl.caption), wxDefaultPosition, wxDefaultSize,
                    wxbackend::TopLevelStyle(tmpl.style));
    const wxFont font = DialogFont(tmpl);
    dialog.SetFont(font);
    const DialogUnits du(&dialog, font);
    for (std::size_t i = 0; i < tmpl.count; ++i)
        AddControl(dialog, tmpl.controls[i], du);
    dialog.SetClientSize(du.X(tmpl.cx), du.Y(tmpl.cy));
    dialog.CentreOnParent();

    const wxbackend::ModalScope modal;
    return dialog.ShowModal() == wxID_OK ? IDOK : IDCANCEL;
}

int AfxBackendMessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT)
{
    // A user who started the program from a terminal reads there why it stops.
    std::fprintf(stderr, "aquabox: %s\n", lpszText);
    const std::string cause = AfxTakeGLFailure();
    if (!cause.empty())
        std::fprintf(stderr, "aquabox: %s\n", cause.c_str());
    std::fflush(stderr);
    // The toolkit's own generic box: the native one of GTK 3 shows no icon.
    wxGenericMessageDialog box(wxbackend::MainWindow(), wxbackend::FromUtf8(lpszText), wxbackend::FromUtf8(lpszCaption),
                        wxOK | wxICON_EXCLAMATION);
    const wxbackend::ModalScope modal;
    box.ShowModal();
    return IDOK;
}
