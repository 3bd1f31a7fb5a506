// What every desktop test does with the program: start it on an X server and wait for its
// window and a first picture, let the liquid settle, look at the view, open the menus and
// the about box, hold keys. Each test file's fixtures derive from DesktopFixture.
// gtest comes before Xlib, whose macros (None, Bool) would clash with its names.
#pragma once

#include <gtest/gtest.h>

#include "XSession.h"

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace desktop {

// Files read whole; the regular files below a folder, as paths relative to it.
std::string ReadFile(const std::string& path);
std::set<std::string> FilesBelow(const std::string& dir);

// A folder of its own under /tmp, removed with everything in it with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// Two state dumps hold the same 27 members, byte for byte.
void ExpectSameDumps(const std::string& a, const std::string& b);

extern const char* const kAboutCaption;

// The liquid is blue; the walls are grey and add up where they overlap.
bool IsBlue(const std::uint8_t* p);
bool IsGrey(const std::uint8_t* p);

// A key held through XTest for the scope, released on every way out.
class HeldKey {
public:
    HeldKey(Display* d, unsigned long keysym) : m_d(d), m_keysym(keysym) { KeyDown(d, keysym); }
    ~HeldKey() { KeyUp(m_d, m_keysym); }
    HeldKey(const HeldKey&) = delete;
    HeldKey& operator=(const HeldKey&) = delete;

private:
    Display* m_d;
    unsigned long m_keysym;
};

// A key tapped with a modifier held (Control, Alt).
void TapWith(Display* d, unsigned long modifier, unsigned long keysym);

// A window of another program: a plain X client of the test's own at a place of its
// choosing, managed by the window manager like any other; gone with the object.
class OtherClient {
public:
    OtherClient(Display* d, const Rect& r, const char* name = "other");
    ~OtherClient();
    OtherClient(const OtherClient&) = delete;
    OtherClient& operator=(const OtherClient&) = delete;

    Window Id() const { return m_window; }
    // Waits until the window manager shows it.
    bool Shown() const;
    // Moves its outer frame's top left corner to the root position.
    void MoveTo(int x, int y);

private:
    Display* m_d;
    Window m_window;
    std::string m_name;
};

using Environment = std::vector<std::pair<std::string, std::string>>;

// The environment as Process takes it: "NAME=VALUE" settings.
std::vector<std::string> Settings(const Environment& env);

// The environment of a user of this locale (LANG, the other language variables unset), with
// the locales in the folder (LOCPATH), where the tests generate those they need.
Environment UserLocale(const std::string& name, const std::string& locales);

class DesktopFixture : public ::testing::Test {
protected:
    // Skips the test where there is no Xvfb; the screen scale comes from each test, never
    // from the environment the suite runs in.
    void SetUp() override;

    // Starts the program on the server with these arguments and extra environment
    // variables, and waits for its window and a first picture with liquid in it.
    void Launch(const XServer& server, const std::vector<std::string>& args = {}, const Environment& env = {});
    // How Launch starts the program: the desktop build's aquabox with DISPLAY set to the
    // server, env holding "NAME=VALUE" settings.
    virtual std::unique_ptr<Process> Start(const XServer& server, const std::vector<std::string>& args,
                                           const std::vector<std::string>& env);
    // Waits for the started program's window and a first picture with liquid in it.
    void WaitForWindow();
    // Finds the view in the frame; false while it is not there. Here the view is the
    // frame's largest child window.
    virtual bool LocateView();
    // The view's area in root coordinates.
    virtual Rect ViewRect();

    Picture View();
    // The band above the liquid: only the walls are there once the liquid has fallen.
    Picture Top();
    Picture Bottom();

    // The liquid has fallen to the floor: the band above it stands still. The fall takes a
    // few hundred frames, so a busy machine may need far longer than the usual wait.
    void Settle();

    // The picture grab() gives changes at least `changes` times before the timeout.
    bool KeepsChanging(const std::function<Picture()>& grab, int changes);

    // No frame is drawn for the duration: the lowest third of the view, below the menus
    // and the about box (centred over the frame), stands still.
    bool StandsStill(std::chrono::milliseconds duration);

    void PointerToView(int x, int y);
    // A left-button drag from the view's centre: twelve steps of (8, -4) pixels, 30 ms apart.
    void DragFromTheCentre();

    // Opens a menu with Alt and its mnemonic, as a user does from the keyboard.
    void OpenMenu(unsigned long mnemonic);
    // The View menu as it shows, opened from the keyboard and closed again with Esc.
    Picture ViewMenu();
    // Opens the about box from the Help menu and waits for it.
    void OpenAbout();
    // The open about box, or 0.
    Window AboutBox();
    // Ends the open about box with Enter and waits until it has gone.
    void CloseAbout();

    // Pauses the animation with Space, or resumes it, and gives the program pauseWait to
    // take it in.
    void TogglePause();

    Display* d = nullptr;
    std::unique_ptr<Process> app;
    Window frame = 0;
    Window view = 0;
    // How long the program may take to show its window and picture, and the liquid to fall.
    std::chrono::milliseconds startWait = 20s;
    std::chrono::milliseconds settleWait = 90s;
    std::chrono::milliseconds pauseWait = 200ms;
    // The about box's title: the program's own, Japanese, unless the test's locale has
    // another language.
    std::string aboutCaption = kAboutCaption;
};

} // namespace desktop
