// The translation of the program's texts: the choice of language from the environment,
// a reader of GNU .mo catalogues, and the translated copies of the resources.
#include "Translation.h"

#include "FileSystem.h"
#include "ResourceTypes.h"

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <vector>

namespace {

// While set, this answers every AfxTranslate call, so g_catalog is consulted only when it is null.
AfxTranslator g_translator = nullptr;
std::map<std::string, std::string> g_catalog;
// Set only after a whole catalogue has been read. An empty g_catalog alone would not tell "none
// loaded" from "loaded, nothing translated".
bool g_catalogInUse = false;

const char* NonEmpty(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// Translated copies of the resources, made once for each resource asked for; they stay
// valid as long as the program, like the originals.
struct TranslatedResources {
    // Keyed by the address of the original resource, so a second look-up of the same menu finds
    // the copy made by the first.
    std::map<const AfxMenuResource*, AfxMenuResource> menus;
    std::map<const AfxDialogResource*, AfxDialogResource> dialogs;
    // Deques, because emplace_back on a deque leaves the existing elements where they are. The
    // copies hold raw pointers into these vectors, so no vector may be resized once its data() has
    // been stored.
    std::deque<std::vector<AfxMenuPopup>> popups;
    std::deque<std::vector<AfxMenuItem>> items;
    std::deque<std::vector<AfxDialogControl>> controls;
};

TranslatedResources& Translated()
{
    static TranslatedResources t;
    return t;
}

void Forget()
{
    // Copies already handed out stay alive; new look-ups get fresh ones.
    Translated().menus.clear();
    Translated().dialogs.clear();
}

// The popup's texts and its items', submenus included, each list a copy of its own.
void TranslatePopup(AfxMenuPopup& popup)
{
    TranslatedResources& t = Translated();
    std::vector<AfxMenuItem>& items = t.items.emplace_back(popup.items, popup.items + popup.count);
    for (AfxMenuItem& item : items) {
        item.text = AfxTranslate(item.text);
        if (item.popup != nullptr) {
            AfxMenuPopup& sub = t.popups.emplace_back(1, *item.popup).front();
            TranslatePopup(sub);
            item.popup = &sub;
        }
    }
    popup.text = AfxTranslate(popup.text);
    popup.items = items.data();
}

// Puts the number together byte by byte, so p needs no alignment and the host's byte order does
// not matter. Not swapped means least significant byte first: 1C 00 00 00 gives 28.
std::uint32_t Word(const unsigned char* p, bool swapped)
{
    return swapped ? (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3]
                   : (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
}

} // namespace

bool AfxKeepsOwnTexts(const std::string& localeName)
{
    // Without a separator find_first_of gives npos and the whole name is kept. "ja_JP.UTF-8"
    // becomes "ja", "C.UTF-8" becomes "C", "de@euro" becomes "de".
    const std::string language = localeName.substr(0, localeName.find_first_of("_.@"));
    return language.empty() || language == "C" || language == "POSIX" || language == "ja";
}

std::string AfxEnvironmentLocale()
{
    // A variable that is set but empty counts as unset, so the search goes on to the next one.
    const char* locale = NonEmpty("LC_ALL");
    if (locale == nullptr)
        locale = NonEmpty("LC_MESSAGES");
    if (locale == nullptr)
        locale = NonEmpty("LANG");
    const std::string name = locale != nullptr ? locale : "C";
    // LANGUAGE is a list of preferences that gettext honours only outside the C locale.
    if (const char* preferred = NonEmpty("LANGUAGE"); preferred != nullptr && !AfxKeepsOwnTexts(name)) {
        // Only the first preference counts: LANG=de_DE.UTF-8 with LANGUAGE=fr:en gives "fr".
        const std::string list = preferred;
        return list.substr(0, list.find(':'));
    }
    return name;
}

void AfxUseEnvironmentLocale()
{
    std::setlocale(LC_ALL, "");
    // Has to follow the call above, which sets every category, LC_NUMERIC included.
    std::setlocale(LC_NUMERIC, "C");
}

void AfxSetTranslator(AfxTranslator translator)
{
    g_translator = translator;
    // The cached copies hold texts from the previous source, so they have to be made again.
    Forget();
}

bool AfxUseCatalog(const void* data, std::size_t size)
{
    // The old catalogue goes before the new data is checked, so each failure below leaves none in
    // use and texts come back untranslated.
    g_catalog.clear();
    g_catalogInUse = false;
    Forget();
    const auto* bytes = static_cast<const unsigned char*>(data);
    // The header fields read below lie within these 28 bytes, so this check must come before the
    // first Word.
    if (size < 28)
        return false;
    bool swapped;
    // The magic number shows the byte order of the file: whichever reading yields it is used for
    // every later number.
    if (Word(bytes, false) == 0x950412deu)
        swapped = false;
    else if (Word(bytes, true) == 0x950412deu)
        swapped = true;
    else
        return false;
    // Kept in 64 bits so that the range checks cannot wrap: a count of 0x20000000 times 8 would be
    // 0 in 32 bits.
    const std::uint64_t count = Word(bytes + 8, swapped);
    const std::uint64_t originals = Word(bytes + 12, swapped);
    const std::uint64_t translations = Word(bytes + 16, swapped);
    if (originals + count * 8 > size || translations + count * 8 > size)
        return false;
    // A string of the table: length and offset, its bytes followed by a NUL in the file.
    auto entry = [&](std::uint64_t table, std::uint64_t i, std::string& out) {
        const std::uint64_t length = Word(bytes + table + i * 8, swapped);
        const std::uint64_t offset = Word(bytes + table + i * 8 + 4, swapped);
        // The closing NUL must lie inside the data too, hence >=. With size 100, offset 90 and
        // length 10 the NUL would be byte 100, one past the end.
        if (offset + length >= size || bytes[offset + length] != '\0')
            return false;
        // Copied by length, so a NUL inside an entry, as between plural forms, becomes part of the
        // key. AfxTranslate looks up C strings, which end at the first NUL, and so does not match
        // such keys.
        out.assign(reinterpret_cast<const char*>(bytes + offset), length);
        return true;
    };
    // Filled aside and moved into g_catalog only at the end, so a bad entry halfway leaves no
    // partial catalogue. Of two equal originals emplace keeps the first.
    std::map<std::string, std::string> catalog;
    for (std::uint64_t i = 0; i < count; ++i) {
        std::string original, translation;
        if (!entry(originals, i, original) || !entry(translations, i, translation))
            return false;
        // The header (empty original) and untranslated entries change nothing.
        if (!original.empty() && !translation.empty())
            catalog.emplace(std::move(original), std::move(translation));
    }
    g_catalog = std::move(catalog);
    g_catalogInUse = true;
    return true;
}

// Read through the C library: the file streams would bring all of iostreams and the
// locales into a WebAssembly build.
bool AfxUseCatalogFile(const std::string& path)
{
    std::string why;
    std::FILE* in = AfxOpenForReading(path, why);
    if (in == nullptr)
        return false;
    std::string data;
    const bool read = AfxReadRest(in, data, data.max_size() - 1, why);
    std::fclose(in);
    return read && AfxUseCatalog(data.data(), data.size());
}

std::string AfxLocaleFolderBeside(const std::string& exePath)
{
    // Both separators are accepted. "/opt/bin/aquabox" gives "/opt/bin/../share/locale"; a bare
    // "aquabox" gives "./../share/locale".
    const std::size_t slash = exePath.find_last_of("/\\");
    const std::string folder = slash == std::string::npos ? "." : exePath.substr(0, slash);
    return folder + "/../share/locale";
}

std::string AfxCatalogPathBeside(const std::string& exePath)
{
    return AfxLocaleFolderBeside(exePath) + "/en/LC_MESSAGES/aquabox.mo";
}

LPCTSTR AfxTranslate(LPCTSTR text)
{
    if (text == nullptr)
        return nullptr;
    if (g_translator != nullptr)
        return g_translator(text);
    if (!g_catalogInUse)
        return text;
    // A text without an entry comes back as the same pointer, not as a copy.
    const auto it = g_catalog.find(text);
    return it != g_catalog.end() ? it->second.c_str() : text;
}

const AfxMenuResource* AfxTranslatedMenu(const AfxMenuResource* menu)
{
    if (menu == nullptr || (g_translator == nullptr && !g_catalogInUse))
        return menu;
    TranslatedResources& t = Translated();
    if (const auto it = t.menus.find(menu); it != t.menus.end())
        return &it->second;
    std::vector<AfxMenuPopup>& popups = t.popups.emplace_back(menu->popups, menu->popups + menu->count);
    for (AfxMenuPopup& popup : popups)
        TranslatePopup(popup);
    AfxMenuResource copy = *menu;
    copy.popups = popups.data();
    return &t.menus.emplace(menu, copy).first->second;
}

const AfxDialogResource* AfxTranslatedDialog(const AfxDialogResource* dialog)
{
    if (dialog == nullptr || (g_translator == nullptr && !g_catalogInUse))
        return dialog;
    TranslatedResources& t = Translated();
    if (const auto it = t.dialogs.find(dialog); it != t.dialogs.end())
        return &it->second;
    std::vector<AfxDialogControl>& controls =
        t.controls.emplace_back(dialog->controls, dialog->controls + dialog->count);
    for (AfxDialogControl& control : controls)
        control.text = AfxTranslate(control.text);
    // Copies the remaining fields as they are; only the caption and the controls pointer are
    // replaced.
    AfxDialogResource copy = *dialog;
    copy.caption = AfxTranslate(copy.caption);
    copy.controls = controls.data();
    return &t.dialogs.emplace(dialog, copy).first->second;
}
