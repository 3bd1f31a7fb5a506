// Desktop backend: the program's texts through the toolkit's translations.
//
// Provides: where the environment's language is not Japanese (nor the C locale), the
// English catalogue (aquabox.mo, in ../share/locale/en/LC_MESSAGES/ from the executable's
// folder, as installed and in the build tree) loaded into the toolkit's translations and
// answering the framework's AfxTranslate.
// Leaves out: any language but English; a catalogue that cannot be found leaves the
// program's own texts.
#include "framework/Translation.h"
#include "framework/wx/WxInternal.h"

#include <wx/intl.h>
#include <wx/stdpaths.h>
#include <wx/translation.h>

#include <map>
#include <string>

namespace {

// The toolkit answers with the text it was given when it has no translation, so every
// answer is kept here for as long as the program runs.
LPCTSTR Translate(LPCTSTR text)
{
    static std::map<std::string, std::string> answers;
    const auto found = answers.find(text);
    if (found != answers.end())
        return found->second.c_str();
    const wxString& translated = wxGetTranslation(wxString::FromUTF8(text), "aquabox");
    return answers.emplace(text, translated.utf8_str().data()).first->second.c_str();
}

} // namespace

void wxbackend::UseTranslations()
{
    if (AfxKeepsOwnTexts(AfxEnvironmentLocale()))
        return;
    const std::string exe = wxStandardPaths::Get().GetExecutablePath().utf8_str().data();
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(wxString::FromUTF8(AfxLocaleFolderBeside(exe)));
    auto* translations = new wxTranslations;
    translations->SetLanguage("en");
    wxTranslations::Set(translations);
    if (translations->AddCatalog("aquabox", wxLANGUAGE_JAPANESE))
        AfxSetTranslator(Translate);
}
