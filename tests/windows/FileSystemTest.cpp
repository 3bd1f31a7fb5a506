// The framework's file calls on Windows: UTF-8 paths with characters of no code page
// reach the wide-character calls intact, and files are written byte for byte.
#include "framework/FileSystem.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

// A fresh folder named in Japanese under the temporary folder, removed afterwards.
class JapaneseFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        wchar_t temp[MAX_PATH];
        ASSERT_GT(GetTempPathW(MAX_PATH, temp), 0u);
        char utf8[4 * MAX_PATH];
        ASSERT_GT(WideCharToMultiByte(CP_UTF8, 0, temp, -1, utf8, sizeof utf8, nullptr, nullptr), 0);
        // Japanese, and a letter that the Japanese code page does not have.
        m_dir = std::string(utf8) + "記録ü-" + std::to_string(GetCurrentProcessId());
        std::string why;
        ASSERT_EQ(AfxMakeFolder(m_dir, why), AfxOutcome::Done) << why;
    }
    void TearDown() override
    {
        DeleteFileW(Wide(m_dir + "\\セッション.txt").c_str());
        AfxRemoveFolder(m_dir);
    }
    static std::wstring Wide(const std::string& s)
    {
        wchar_t out[4 * MAX_PATH];
        const int n = MultiByteToWideChar(CP_UTF8, 0, s.c_str(), -1, out, 4 * MAX_PATH);
        return n > 0 ? std::wstring(out) : std::wstring();
    }
    std::string m_dir;
};

TEST_F(JapaneseFolder, FolderIsMadeUnderItsOwnName)
{
    EXPECT_EQ(AfxGetPathKind(m_dir), AfxPathKind::Folder);
    // The system sees the very name, not a code-page approximation of it.
    EXPECT_NE(GetFileAttributesW(Wide(m_dir).c_str()), INVALID_FILE_ATTRIBUTES);
    std::string why;
    EXPECT_EQ(AfxMakeFolder(m_dir, why), AfxOutcome::Exists);
    EXPECT_TRUE(AfxCanWrite(m_dir, why)) << why;
}

TEST_F(JapaneseFolder, NewFileIsWrittenAsBytesAndNotReplacedUnasked)
{
    const std::string path = m_dir + "\\セッション.txt";
    std::FILE* f = nullptr;
    std::string why;
    ASSERT_EQ(AfxOpenNewFile(path, false, f, why), AfxOutcome::Done) << why;
    const char lines[] = "1 key Left down\n2 key Left up\n";
    ASSERT_EQ(std::fwrite(lines, 1, sizeof lines - 1, f), sizeof lines - 1);
    ASSERT_EQ(std::fclose(f), 0);
    EXPECT_EQ(AfxGetPathKind(path), AfxPathKind::File);

    f = nullptr;
    EXPECT_EQ(AfxOpenNewFile(path, false, f, why), AfxOutcome::Exists);
    EXPECT_EQ(f, nullptr);

    std::FILE* in = AfxOpenForReading(path, why);
    ASSERT_NE(in, nullptr) << why;
    char back[64] = {};
    const std::size_t n = std::fread(back, 1, sizeof back, in);
    std::fclose(in);
    // No carriage returns added: the recording reads the same on every system.
    EXPECT_EQ(std::string(back, n), std::string(lines));

    f = nullptr;
    ASSERT_EQ(AfxOpenNewFile(path, true, f, why), AfxOutcome::Done) << why;
    std::fclose(f);
    in = AfxOpenForReading(path, why);
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(std::fread(back, 1, sizeof back, in), 0u) << "replacing empties the file";
    std::fclose(in);
}

TEST_F(JapaneseFolder, MissingPathsAndBadTextAreRefused)
{
    std::string why;
    EXPECT_EQ(AfxGetPathKind(m_dir + "\\無い"), AfxPathKind::Missing);
    EXPECT_EQ(AfxOpenForReading(m_dir + "\\無い.txt", why), nullptr);
    EXPECT_FALSE(why.empty());
    std::FILE* f = nullptr;
    // Bytes that are no UTF-8 name no file.
    EXPECT_EQ(AfxOpenNewFile(m_dir + "\\\xFF\xFE.txt", false, f, why), AfxOutcome::Failed);
    EXPECT_EQ(f, nullptr);
}

} // namespace
