// The NSIS installer under Wine, as a user runs it silently: it installs into a fresh
// prefix, aquabox.com beside aquabox.exe, its Start-menu shortcut names the installed
// program, which starts from there and shows its window, and its uninstaller removes every
// file the installer put in place.
// gtest comes before Xlib, whose macros (None, Bool) would clash with its names.
#include <gtest/gtest.h>

#include "DesktopFixture.h"
#include "WineSupport.h"
#include "XSession.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

using namespace desktop;
using namespace wine;

namespace {

std::string Installer()
{
    const char* path = std::getenv("AQUABOX_INSTALLER");
    return path != nullptr && *path != '\0' ? path : WindowsBuild() + "/aquabox-1.0.0.1-win64.exe";
}

std::uint32_t U32(const std::string& b, std::size_t at)
{
    if (at + 4 > b.size())
        return 0;
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

std::uint16_t U16(const std::string& b, std::size_t at)
{
    if (at + 2 > b.size())
        return 0;
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      (static_cast<unsigned char>(b[at + 1]) << 8));
}

// The local path a shell link (.lnk) points to, from its link information block; empty
// when it has none. Link flags: bit 0, an item id list comes first; bit 1, link info.
std::string LinkTarget(const std::string& lnk)
{
    if (U32(lnk, 0) != 0x4C)
        return "";
    const std::uint32_t flags = U32(lnk, 0x14);
    std::size_t at = 0x4C;
    if (flags & 1)
        at += 2 + U16(lnk, at);
    if (!(flags & 2))
        return "";
    const std::size_t info = at;
    const std::uint32_t headerSize = U32(lnk, info + 4);
    const std::uint32_t infoFlags = U32(lnk, info + 8);
    if (!(infoFlags & 1))
        return "";
    // A header of 0x24 bytes or more also holds the path as UTF-16; ours are ASCII.
    if (headerSize >= 0x24) {
        std::string path;
        for (std::size_t p = info + U32(lnk, info + 0x1C); p + 1 < lnk.size() && U16(lnk, p) != 0; p += 2)
            path += static_cast<char>(U16(lnk, p) & 0x7F);
        return path;
    }
    const std::size_t p = info + U32(lnk, info + 0x10);
    return p < lnk.size() ? std::string(lnk.c_str() + p) : "";
}

// C:\dir\file in the prefix as a Unix path.
std::string InPrefix(const std::string& prefix, const std::string& windowsPath)
{
    if (windowsPath.size() < 3 || (windowsPath[0] != 'C' && windowsPath[0] != 'c') || windowsPath[1] != ':')
        return "";
    std::string path = prefix + "/drive_c" + windowsPath.substr(2);
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

bool EndsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// A fresh prefix of the test's own, its wineserver stopped with the object.
class Prefix {
public:
    Prefix() : m_path(m_dir / "prefix") { m_made = Shell("aquabox_wine_prefix \"$WINEPREFIX\"", m_path) == 0; }
    ~Prefix() { Shell("aquabox_wine_stop", m_path); }
    Prefix(const Prefix&) = delete;
    Prefix& operator=(const Prefix&) = delete;
    bool Made() const { return m_made; }
    const std::string& Path() const { return m_path; }
    std::string DriveC() const { return m_path + "/drive_c"; }

private:
    TempDir m_dir;
    std::string m_path;
    bool m_made = false;
};

TEST(WineInstaller, SilentInstallShortcutStartAndSilentUninstall)
{
    if (FindXvfb().empty())
        GTEST_SKIP() << "Xvfb not found on PATH; the tests need it";
    ASSERT_TRUE(Exists(Installer())) << Installer() << " is missing: build it with scripts/build-windows";
    const Prefix prefix;
    ASSERT_TRUE(prefix.Made()) << "no Wine prefix in " << prefix.Path();
    const std::set<std::string> before = FilesBelow(prefix.DriveC());

    ASSERT_EQ(Shell("wine " + Quote(Installer()) + " /S >/dev/null 2>&1", prefix.Path()), 0);
    // The installer's own uninstaller is the last file it writes; a program Wine cannot
    // run returns 0 too, so the files are what tells.
    std::set<std::string> installed;
    std::string uninstaller;
    std::vector<std::string> shortcuts;
    ASSERT_TRUE(WaitFor(
        [&] {
            installed.clear();
            shortcuts.clear();
            for (const std::string& f : FilesBelow(prefix.DriveC())) {
                if (before.count(f) != 0)
                    continue;
                const std::string lower = Lower(f);
                if (lower.rfind("program files/", 0) == 0 || EndsWith(lower, ".lnk"))
                    installed.insert(f);
                if (EndsWith(lower, ".lnk"))
                    shortcuts.push_back(f);
                if (lower.rfind("program files/", 0) == 0 && EndsWith(lower, "/uninstall.exe"))
                    uninstaller = f;
            }
            return !uninstaller.empty();
        },
        60s))
        << "nothing installed under Program Files";
    std::vector<std::string> exes;
    std::copy_if(installed.begin(), installed.end(), std::back_inserter(exes),
                 [](const std::string& f) { return EndsWith(Lower(f), "/aquabox.exe"); });
    ASSERT_EQ(exes.size(), 1u) << "aquabox.exe is installed once";
    const std::string console = exes.front().substr(0, exes.front().size() - 4) + ".com";
    EXPECT_EQ(installed.count(console), 1u) << "no " << console << " for the console";

    // The Start-menu shortcut of the program names the installed exe.
    std::string target;
    std::string shortcut;
    for (const std::string& s : shortcuts) {
        const std::string t = LinkTarget(ReadFile(prefix.DriveC() + "/" + s));
        if (EndsWith(Lower(t), "\\aquabox.exe")) {
            target = t;
            shortcut = s;
        }
    }
    ASSERT_FALSE(target.empty()) << "no shortcut to aquabox.exe among " << shortcuts.size() << " new shortcuts";
    EXPECT_NE(Lower(shortcut).find("start menu/programs/"), std::string::npos) << shortcut;
    ASSERT_EQ(InPrefix(prefix.Path(), target), prefix.DriveC() + "/" + exes.front()) << "the shortcut's target";

    {
        // Started from where the shortcut points, as a double click on it does, on a
        // display: the prefix's display-less desktop process from the install ends first.
        const XServer server;
        ASSERT_TRUE(server.Running());
        Shell("aquabox_wine_stop", prefix.Path());
        Process app("/usr/bin/env", {"bash", "-c", "source " + Quote(AQUABOX_SOURCE_DIR "/tests/wine/wine-env.sh") +
                                                      " && aquabox_wine_locale && exec wine " + Quote(target)},
                    server.Name(), {"WINEPREFIX=" + prefix.Path()});
        const Window frame = WaitForTopLevel(server.Dpy(), "Aquabox", 60s);
        ASSERT_NE(frame, 0u) << app.Stderr();
        Pause(2s);
        EXPECT_FALSE(app.Exited()) << app.Stderr();
        WmClose(server.Dpy(), frame);
        EXPECT_EQ(app.WaitExit(30s), 0) << app.Stderr();
    }

    Shell("aquabox_wine_stop", prefix.Path());
    ASSERT_EQ(Shell("wine " + Quote(InPrefix(prefix.Path(), "C:\\") + uninstaller) + " /S >/dev/null 2>&1", prefix.Path()), 0);
    // The uninstaller copies itself away and returns before the copy deletes anything.
    std::vector<std::string> left;
    EXPECT_TRUE(WaitFor(
        [&] {
            left.clear();
            for (const std::string& f : installed) {
                if (Exists(prefix.DriveC() + "/" + f))
                    left.push_back(f);
            }
            return left.empty();
        },
        60s))
        << left.size() << " installed files left, e.g. " << (left.empty() ? "" : left.front());
}

} // namespace
