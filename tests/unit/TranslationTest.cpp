// The English catalogue and its use: which users read it, the translated resources, and
// the refusal of files that are not catalogues.
#include "ScopedEnvironment.h"

#include "app/ResourceIds.h"
#include "framework/Afx.h"
#include "framework/Resources.h"
#include "framework/Translation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Reads the whole file into memory. A file that cannot be opened gives an empty vector rather than
// an error, which the tests catch in their ASSERT on the loaded catalogue or on its size.
std::vector<char> CatalogBytes()
{
    // Binary, because a catalogue is addressed by byte offsets, which a text mode's newline
    // conversion would shift.
    std::ifstream in(AQUABOX_EN_CATALOG, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The catalogue in use is global, so it is dropped after each test, also when an ASSERT ended the
// test early. The TranslationChoice tests load none and do without this fixture.
class TranslationTest : public ::testing::Test {
protected:
    void TearDown() override { AfxUseCatalog(nullptr, 0); }
};

// The language has to match as a whole: "jam_JM" begins with "ja" and still gets the translation.
// An empty locale counts as the C locale.
TEST(TranslationChoice, OnlyJapaneseAndTheCLocaleKeepTheProgramsOwnTexts)
{
    const struct {
        const char* locale;
        bool own;
    } cases[] = {
        {"ja_JP.UTF-8", true}, {"ja", true},           {"ja_JP.eucJP", true}, {"C", true},
        {"C.UTF-8", true},     {"POSIX", true},        {"", true},            {"en_US.UTF-8", false},
        {"en", false},         {"de_DE.UTF-8", false}, {"fr_FR@euro", false}, {"jam_JM", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AfxKeepsOwnTexts(c.locale), c.own) << c.locale;
}

// LC_ALL goes before LC_MESSAGES, and that before LANG. An empty value counts as unset, so {"",
// "", "en_US.UTF-8"} falls through to LANG, and with nothing set the answer is "C". Of a LANGUAGE
// list the first entry is taken: "ja:en" gives "ja".
TEST(TranslationChoice, TheEnvironmentIsReadAsTheCLibraryReadsIt)
{
    const struct {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* language;
        const char* expect;
    } cases[] = {
        {nullptr, nullptr, nullptr, nullptr, "C"},
        {nullptr, nullptr, "en_US.UTF-8", nullptr, "en_US.UTF-8"},
        {nullptr, "ja_JP.UTF-8", "en_US.UTF-8", nullptr, "ja_JP.UTF-8"},
        {"de_DE.UTF-8", "ja_JP.UTF-8", "en_US.UTF-8", nullptr, "de_DE.UTF-8"},
        {"", "", "en_US.UTF-8", nullptr, "en_US.UTF-8"},
        // LANGUAGE counts only outside the C locale.
        {nullptr, nullptr, "en_US.UTF-8", "ja:en", "ja"},
        {nullptr, nullptr, "C.UTF-8", "en", "C.UTF-8"},
    };
    for (const auto& c : cases) {
        // Needs its name: an unnamed temporary would be destroyed at the end of this statement,
        // before the check below reads the environment.
        const ScopedEnvironment env(
            {{"LC_ALL", c.lcAll}, {"LC_MESSAGES", c.lcMessages}, {"LANG", c.lang}, {"LANGUAGE", c.language}});
        EXPECT_EQ(AfxEnvironmentLocale(), c.expect);
    }
}

// Gathers the texts from the resource table itself, not through the look-ups, then asks the
// catalogue for each one.
TEST_F(TranslationTest, EveryTextOfTheMenusDialogsAndStringsHasItsEnglish)
{
    const AfxResourceTable& table = AfxGetResourceTable();
    std::vector<std::string> own;
    for (std::size_t m = 0; m < table.menuCount; ++m) {
        for (std::size_t p = 0; p < table.menus[m].count; ++p) {
            const AfxMenuPopup& popup = table.menus[m].popups[p];
            own.emplace_back(popup.text);
            for (std::size_t i = 0; i < popup.count; ++i) {
                if (popup.items[i].text != nullptr) // a separator has none
                    own.emplace_back(popup.items[i].text);
                // The null test stands in the loop condition, so an item without a submenu makes
                // no round. Submenus are followed one level deep.
                for (std::size_t k = 0; popup.items[i].popup != nullptr && k < popup.items[i].popup->count; ++k)
                    own.emplace_back(popup.items[i].popup->items[k].text);
            }
        }
    }
    for (std::size_t d = 0; d < table.dialogCount; ++d)
        own.emplace_back(table.dialogs[d].caption);
    for (std::size_t i = 0; i < table.stringCount; ++i)
        own.emplace_back(table.strings[i].text);
    // Two texts added by hand, since the loops above read only the table.
    own.emplace_back("OpenGLの初期化に失敗しました");
    own.emplace_back("ﾒﾓﾘが足りないため、このﾀﾝｸを作れません");

    const std::vector<char> bytes = CatalogBytes();
    ASSERT_TRUE(AfxUseCatalog(bytes.data(), bytes.size()));
    for (const std::string& text : own) {
        // In UTF-8 every byte of a character outside ASCII has its top bit set, so one such byte
        // marks a text that needs English. Plain ASCII texts may stay as they are.
        const bool ascii = std::all_of(text.begin(), text.end(), [](char ch) { return (ch & 0x80) == 0; });
        if (!ascii) {
            // A text without an entry comes back unchanged, so a difference proves that there is
            // one. The std::string makes this a comparison of contents, not of pointers.
            EXPECT_NE(std::string(AfxTranslate(text.c_str())), text) << "no English for " << text;
        }
    }
}

TEST_F(TranslationTest, LookUpsHandOutTheTranslatedResources)
{
    // Lives until the test body ends, past the last look-up, so the checks hold whether or not the
    // call copies the bytes.
    const std::vector<char> bytes = CatalogBytes();
    ASSERT_TRUE(AfxUseCatalog(bytes.data(), bytes.size()));
    const AfxMenuResource* menu = AfxFindMenu(IDR_MAINFRAME);
    ASSERT_NE(menu, nullptr);
    EXPECT_STREQ(menu->popups[0].text, "&File");
    EXPECT_STREQ(menu->popups[menu->count - 1].text, "&Help");
    const AfxMenuPopup& file = menu->popups[0];
    EXPECT_STREQ(file.items[file.count - 1].text, "E&xit");
    // Translation changes texts only; the command ids must come through untouched, or the menu
    // would send the wrong commands.
    EXPECT_EQ(file.items[file.count - 1].id, static_cast<UINT>(ID_APP_EXIT));
    // A submenu is translated with its items.
    const AfxMenuItem& tank = menu->popups[1].items[menu->popups[1].count - 1];
    EXPECT_STREQ(tank.text, "&Tank");
    ASSERT_NE(tank.popup, nullptr);
    // Items count from 0 and tanks from 1, so items[3] is tank 4.
    EXPECT_STREQ(tank.popup->items[3].text, "Tank &4 (25,600 particles)");
    EXPECT_EQ(tank.popup->items[3].id, AfxTankCommand(4));
    EXPECT_EQ(AfxFindMenu(IDR_MAINFRAME), menu) << "one copy, kept";
    const AfxDialogResource* about = AfxFindDialog(IDD_ABOUTBOX);
    ASSERT_NE(about, nullptr);
    EXPECT_STREQ(about->caption, "About Aquabox");
    EXPECT_STREQ(about->controls[1].text, "Aquabox Version 1.0") << "texts without a translation stay";
    EXPECT_EQ(about->controls[0].text, nullptr) << "the icon has no text";
    EXPECT_STREQ(AfxLoadString(AFX_IDS_APP_TITLE), "Aquabox");

    // With the catalogue gone the look-up returns the table's own entry, compared here by address
    // and not by text.
    AfxUseCatalog(nullptr, 0);
    EXPECT_EQ(AfxFindMenu(IDR_MAINFRAME), &AfxGetResourceTable().menus[0]) << "the originals again";
}

TEST_F(TranslationTest, WhatIsNotACatalogueIsRefusedWhole)
{
    const std::vector<char> good = CatalogBytes();
    // 28 bytes is the header of a .mo file, seven 32-bit words. The check also keeps begin() + 27
    // and the bytes 16 to 19 written below inside the vector.
    ASSERT_GT(good.size(), 28u);
    // In order: nothing at all, a header one byte short, a file one byte short, and a full-sized
    // file without the magic number.
    std::vector<std::vector<char>> bad = {
        {},
        std::vector<char>(good.begin(), good.begin() + 27),
        std::vector<char>(good.begin(), good.end() - 1), // the last string's NUL cut off
        std::vector<char>(good.size(), '\0'),
    };
    std::vector<char> badOffset = good;
    // Bytes 16 to 19 of the header hold the offset of the translations' table. In a little-endian
    // file byte 19 is the highest, so 0x7f there puts the table at 0x7f000000 or beyond, over two
    // thousand million bytes in.
    badOffset[16] = '\xff'; // the translations' table far past the end
    badOffset[19] = '\x7f';
    bad.push_back(badOffset);
    for (const std::vector<char>& b : bad) {
        EXPECT_FALSE(AfxUseCatalog(b.data(), b.size())) << b.size() << " bytes";
        // A refused file must leave nothing behind: the text comes back as it went in.
        EXPECT_STREQ(AfxTranslate("ﾌｧｲﾙ(&F)"), "ﾌｧｲﾙ(&F)");
    }
    EXPECT_FALSE(AfxUseCatalogFile("/nonexistent/aquabox.mo"));
}

} // namespace
