// The resources of the built program, read back from the file with the system's own
// functions: the version block against the application's resource table, the icon and
// the manifest.
//   aquabox-version-resource-test PATH-TO-aquabox.exe
#include "app/ResourceIds.h"
#include "framework/Resources.h"

#include <gtest/gtest.h>

#include <shellapi.h>

#include <cstdio>

#include <string>
#include <vector>

namespace {

// Reads a program's resources from disk and compares them with the table compiled into this test,
// so a difference between the two fails. main stores the path here before any test runs, and each
// fixture's SetUp opens that file afresh: one copies the version block into memory, the other maps
// the module. The tests then fetch raw bytes through Query or Resource and check them field by
// field.
std::wstring g_program;

std::wstring Widen(const char* s)
{
    // A length of -1 makes the count include the terminator, which the resize drops: "1.0" gives
    // 4, then 3 characters. If conversion fails, n is 0, the second call writes nothing and the
    // result is empty.
    const int n = MultiByteToWideChar(CP_UTF8, 0, s, -1, nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n > 0 ? n : 1), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s, -1, &out[0], n);
    out.resize(out.size() - 1);
    return out;
}

class VersionBlock : public ::testing::Test {
protected:
    void SetUp() override
    {
        DWORD handle = 0;
        const DWORD size = GetFileVersionInfoSizeW(g_program.c_str(), &handle);
        ASSERT_GT(size, 0u) << "no version block in the program";
        m_block.resize(size);
        ASSERT_TRUE(GetFileVersionInfoW(g_program.c_str(), 0, size, m_block.data()));
    }

    // The value at a sub-block path, or null.
    const void* Query(const std::wstring& path, UINT* length) const
    {
        // The result points into m_block, so it lasts only as long as the fixture. The length is
        // in bytes for the root and the translation, but in characters for strings.
        void* value = nullptr;
        if (!VerQueryValueW(m_block.data(), path.c_str(), &value, length))
            return nullptr;
        return value;
    }

    std::vector<BYTE> m_block;
};

TEST_F(VersionBlock, FixedPartMatchesTheTable)
{
    const AfxVersionResource& v = *AfxGetResourceTable().version;
    UINT length = 0;
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(Query(L"\\", &length));
    ASSERT_NE(fixed, nullptr);
    ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwFileVersionMS, (DWORD{v.fileVersion[0]} << 16) | v.fileVersion[1]);
    EXPECT_EQ(fixed->dwFileVersionLS, (DWORD{v.fileVersion[2]} << 16) | v.fileVersion[3]);
    EXPECT_EQ(fixed->dwProductVersionMS, (DWORD{v.productVersion[0]} << 16) | v.productVersion[1]);
    EXPECT_EQ(fixed->dwProductVersionLS, (DWORD{v.productVersion[2]} << 16) | v.productVersion[3]);
    EXPECT_EQ(fixed->dwFileOS, v.fileOS);
    EXPECT_EQ(fixed->dwFileType, v.fileType);
}

TEST_F(VersionBlock, JapaneseStringsUnderTheirTranslation)
{
    const AfxVersionResource& v = *AfxGetResourceTable().version;
    UINT length = 0;
    const auto* translation = static_cast<const WORD*>(Query(L"\\VarFileInfo\\Translation", &length));
    ASSERT_NE(translation, nullptr);
    // Four bytes are one pair of language and code page, so a second translation fails here.
    ASSERT_EQ(length, 4u);
    EXPECT_EQ(translation[0], 0x0411);
    EXPECT_EQ(translation[1], 1200);

    wchar_t block[64];
    // The string table is named by both numbers as four hex digits each: 0x0411 and 1200 give
    // 041104b0.
    swprintf(block, 64, L"\\StringFileInfo\\%04x%04x\\", v.language, v.codePage);
    for (std::size_t i = 0; i < v.count; ++i) {
        const std::wstring key = Widen(v.strings[i].key);
        const auto* value = static_cast<const wchar_t*>(Query(block + key, &length));
        // Stops the test here, as building a wstring from null is undefined.
        ASSERT_NE(value, nullptr) << v.strings[i].key;
        EXPECT_EQ(std::wstring(value), Widen(v.strings[i].value)) << v.strings[i].key;
    }
}

// The program as a data file: its resources without running it.
class ProgramResources : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_module = LoadLibraryExW(g_program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(m_module, nullptr);
    }
    void TearDown() override
    {
        // TearDown runs even when SetUp's assertion failed, hence the null check.
        if (m_module != nullptr)
            FreeLibrary(m_module);
    }
    // Returns a copy of the bytes, or an empty string if the resource is absent. FindResourceW
    // takes the name before the type, the reverse of this order.
    std::string Resource(LPCWSTR type, LPCWSTR name) const
    {
        HRSRC r = FindResourceW(m_module, name, type);
        if (r == nullptr)
            return std::string();
        HGLOBAL g = LoadResource(m_module, r);
        const auto* p = static_cast<const char*>(LockResource(g));
        return p != nullptr ? std::string(p, SizeofResource(m_module, r)) : std::string();
    }
    HMODULE m_module = nullptr;
};

TEST_F(ProgramResources, IconHasEveryImageOfTheTable)
{
    const std::string group = Resource(MAKEINTRESOURCEW(14), MAKEINTRESOURCEW(IDR_MAINFRAME)); // RT_GROUP_ICON
    ASSERT_GE(group.size(), 6u);
    const AfxIconResource* icon = AfxFindIcon(IDR_MAINFRAME);
    ASSERT_NE(icon, nullptr);
    // The count is little-endian in bytes 4 and 5; the casts keep bytes above 127 from turning
    // negative.
    const auto count = static_cast<std::size_t>(static_cast<unsigned char>(group[4]) |
                                                (static_cast<unsigned char>(group[5]) << 8));
    EXPECT_EQ(count, icon->count);
    // A 6-byte header, then 14 bytes per image with the width first: three images make 48 bytes,
    // with widths at 6, 20 and 34.
    ASSERT_EQ(group.size(), 6 + 14 * count);
    for (std::size_t i = 0; i < count; ++i)
        EXPECT_EQ(static_cast<unsigned char>(group[6 + 14 * i]), icon->images[i].width);
    // The images load as the system's icons.
    HICON big = static_cast<HICON>(LoadImageW(m_module, MAKEINTRESOURCEW(IDR_MAINFRAME), IMAGE_ICON, 32, 32, 0));
    EXPECT_NE(big, nullptr);
    // Loaded without LR_SHARED, the icon belongs to the test.
    if (big != nullptr)
        DestroyIcon(big);
}

TEST_F(ProgramResources, ManifestAsksForPerMonitorAwareness)
{
    const std::string manifest = Resource(MAKEINTRESOURCEW(24), MAKEINTRESOURCEW(1)); // RT_MANIFEST
    EXPECT_NE(manifest.find("PerMonitorV2"), std::string::npos) << manifest;
    EXPECT_NE(manifest.find("true/pm"), std::string::npos);
}

} // namespace

// The resource table's look-ups without the rest of the framework.
const AfxIconResource* AfxFindIcon(UINT id)
{
    // Gives the first entry with the id, still owned by the table, or null.
    const AfxResourceTable& t = AfxGetResourceTable();
    for (std::size_t i = 0; i < t.iconCount; ++i) {
        if (t.icons[i].id == id)
            return &t.icons[i];
    }
    return nullptr;
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    int wargc = 0;
    LPWSTR* wargv = CommandLineToArgvW(GetCommandLineW(), &wargc);
    if (wargv == nullptr || wargc < 2) {
        std::fprintf(stderr, "usage: aquabox-version-resource-test PATH-TO-aquabox.exe\n");
        return 2;
    }
    // The wide command line still holds the gtest flags that InitGoogleTest removed from argv, so
    // the path is taken from the end and must come last.
    g_program = wargv[wargc - 1];
    LocalFree(wargv);
    return RUN_ALL_TESTS();
}
