// The program's texts in the user's language. The resources are written in Japanese; a
// user whose language is not Japanese sees them through the English catalogue. The
// resource look-ups (AfxFindMenu, AfxFindDialog, AfxLoadString) and AfxMessageBox hand
// out translated texts, so a backend shows whatever it is given.
#pragma once

#include "AfxTypes.h"
#include "ResourceTypes.h"

#include <cstddef>
#include <string>

// The text to show for one of the program's own texts: its translation where a catalogue
// is in use and has one, else the text itself. The result lives as long as the program.
LPCTSTR AfxTranslate(LPCTSTR text);

// Whether a user whose messages locale has this POSIX name (language_TERRITORY.codeset,
// or C and POSIX) keeps the program's own Japanese texts: Japanese and the C locale do,
// every other language reads English.
bool AfxKeepsOwnTexts(const std::string& localeName);

// The messages locale the environment names, as setlocale(LC_MESSAGES, "") would choose
// it: LC_ALL, else LC_MESSAGES, else LANG; LANGUAGE comes first outside the C locale.
std::string AfxEnvironmentLocale();

// Sets the C library's locale from the environment, as a toolkit's own texts and the
// system's messages need it to speak the user's language; numbers keep the C format
// (LC_NUMERIC stays "C"), so that nothing the program writes or reads, scripts,
// recordings, dumps, changes with the language.
void AfxUseEnvironmentLocale();

// A backend whose toolkit has translations of its own answers AfxTranslate through it.
using AfxTranslator = LPCTSTR (*)(LPCTSTR text);
void AfxSetTranslator(AfxTranslator translator);

// Elsewhere the catalogue is read by the framework: a GNU .mo file held in memory, or
// read from a file. False, and no catalogue in use, when it is not a well-formed one.
bool AfxUseCatalog(const void* data, std::size_t size);
bool AfxUseCatalogFile(const std::string& path);

// The catalogues beside an executable at exePath: ../share/locale from its folder, as
// installed and as in the build tree; the English one is en/LC_MESSAGES/aquabox.mo there.
std::string AfxLocaleFolderBeside(const std::string& exePath);
std::string AfxCatalogPathBeside(const std::string& exePath);

// The translated copy of a resource of the table (the resource itself while no
// translation is in use); the resource look-ups hand these out.
const AfxMenuResource* AfxTranslatedMenu(const AfxMenuResource* menu);
const AfxDialogResource* AfxTranslatedDialog(const AfxDialogResource* dialog);
