// Where aquabox's lines go on Windows. Typed in an interactive cmd, as a person types it,
// aquabox (aquabox.com beside aquabox.exe) prints its help, version and errors in that
// console before the prompt returns, and %ERRORLEVEL% holds its status; a batch file
// would not show the difference, since cmd waits for every program in a batch. Started
// without a console, as from Explorer, a bad argument is a message box.
// gtest comes before Xlib, whose macros (None, Bool) would clash with its names.
#include <gtest/gtest.h>

#include "DesktopFixture.h"
#include "WineSupport.h"

#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>

using namespace desktop;
using namespace wine;

namespace {

// The standard output of a shell command line.
std::string Output(const std::string& command)
{
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            text.append(buffer, n);
        pclose(pipe);
    }
    return text;
}

// The lines of a text, without carriage returns and trailing blanks.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string Text(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// An 80-column terminal of a tmux server of its own, running a command line in the
// prefix's environment.
class Terminal {
public:
    explicit Terminal(const std::string& command) : m_tmux("tmux -f /dev/null -S " + Quote(m_dir / "socket"))
    {
        m_started = Shell(m_tmux + " new-session -d -x 80 -y 200 " + Quote(command)) == 0;
    }
    ~Terminal() { Shell(m_tmux + " kill-server >/dev/null 2>&1"); }
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    bool Started() const { return m_started; }
    bool Type(const std::string& line)
    {
        return Shell(m_tmux + " send-keys -l " + Quote(line) + " && " + m_tmux + " send-keys Enter") == 0;
    }
    // Everything the terminal shows, line by line.
    std::vector<std::string> Screen() { return Lines(Output(m_tmux + " capture-pane -p -S - -E -")); }

private:
    TempDir m_dir;
    std::string m_tmux;
    bool m_started = false;
};

// What the prompt shows: the current folder, then ">".
bool IsPrompt(const std::string& line, const std::string& prompt)
{
    return line.rfind(prompt, 0) == 0;
}

std::size_t Prompts(const std::vector<std::string>& screen, const std::string& prompt)
{
    return static_cast<std::size_t>(
        std::count_if(screen.begin(), screen.end(), [&](const std::string& l) { return IsPrompt(l, prompt); }));
}

// cmd waits for the next command: its last line is an empty prompt.
bool Waits(const std::vector<std::string>& screen, const std::string& prompt)
{
    for (auto line = screen.rbegin(); line != screen.rend(); ++line) {
        if (!line->empty())
            return *line == prompt;
    }
    return false;
}

TEST(WineConsole, TypedInCmdAquaboxPrintsBeforeThePromptAndLeavesItsStatus)
{
    const std::string exe = ProgramExe();
    const std::string com = exe.substr(0, exe.size() - 4) + ".com";
    ASSERT_TRUE(Exists(exe) && Exists(com)) << com << " beside " << exe << ": build them with scripts/build-windows";
    // The help as the program writes it into a pipe, without any console.
    const std::vector<std::string> help = Lines(Output(Quote(RunWrapper()) + " " + Quote(exe) + " --help 2>&1"));
    ASSERT_GT(help.size(), 20u);
    for (const std::string& line : help) {
        EXPECT_LE(line.size(), 79u) << line;
        EXPECT_EQ(line.find("aquabox-offscreen"), std::string::npos) << "not shipped for Windows: " << line;
    }

    // The two programs side by side, as installed, in a folder whose prompt fits a line.
    const TempDir folder;
    for (const std::string& file : {exe, com})
        std::filesystem::copy_file(file, folder / std::filesystem::path(file).filename().string());
    const std::string prompt = WindowsPath(folder.Path()) + ">";
    // cmd runs without a display and in a Wine of its own; the programs after it start
    // Wine afresh on theirs.
    const WineStopped stopped;
    {
        Terminal terminal("unset DISPLAY && cd " + Quote(folder.Path()) + " && exec wine cmd");
        ASSERT_TRUE(terminal.Started()) << "tmux did not start (is tmux installed?)";
        ASSERT_TRUE(WaitFor([&] { return Waits(terminal.Screen(), prompt); }, 60s))
            << "no prompt " << prompt << " from wine cmd";

        struct Case {
            std::string typed;
            std::vector<std::string> shown;
        };
        const std::vector<Case> cases = {
            {"aquabox --help", help},
            {"echo %ERRORLEVEL%", {"0"}},
            {"aquabox -V", {"aquabox 1.0.0.1"}},
            {"echo %ERRORLEVEL%", {"0"}},
            {"aquabox --bogus", {"aquabox: unknown argument '--bogus' (aquabox --help shows the usage)"}},
            {"echo %ERRORLEVEL%", {"2"}},
            {"aquabox --play C:\\windows", {"aquabox: the input script 'C:\\windows' is a folder"}},
            {"echo %ERRORLEVEL%", {"2"}},
            {"aquabox --tank x", {"aquabox: --tank: 'x' is not a number (aquabox --help shows the usage)"}},
            {"echo %ERRORLEVEL%", {"2"}},
        };
        // Each command typed once cmd waits for it, as a person does.
        std::vector<std::string> screen;
        for (std::size_t i = 0; i < cases.size(); ++i) {
            ASSERT_TRUE(terminal.Type(cases[i].typed));
            ASSERT_TRUE(WaitFor([&] {
                screen = terminal.Screen();
                return Prompts(screen, prompt) == i + 2 && Waits(screen, prompt);
            }, 30s)) << "cmd did not come back after " << cases[i].typed << "; the terminal shows\n" << Text(screen);
        }
        // Between one command's line and the next prompt: what it printed, whole and in
        // its place, and the blank line cmd adds.
        const auto isPrompt = [&](const std::string& l) { return IsPrompt(l, prompt); };
        auto line = std::find_if(screen.begin(), screen.end(), isPrompt);
        for (const Case& c : cases) {
            ASSERT_EQ(*line, prompt + c.typed);
            const auto next = std::find_if(line + 1, screen.end(), isPrompt);
            std::vector<std::string> shown(line + 1, next);
            while (!shown.empty() && shown.back().empty())
                shown.pop_back();
            EXPECT_EQ(shown, c.shown) << "after " << c.typed;
            line = next;
        }
    }
}

// Without a console and without standard handles, as Explorer and the Start menu start
// it, the program shows the error line in a message box and ends with status 2 once it
// is dismissed; no main window opens.
using WineExplorer = ExeTest;

TEST_F(WineExplorer, ABadArgumentIsAMessageBox)
{
    const XServer server;
    ASSERT_TRUE(server.Running());
    d = server.Dpy();
    // Wine's start runs it through the shell, with no handles, and waits for its status.
    const WineStopped stopped;
    Process app("/usr/bin/env",
                {"bash", "-c", PrefixCommand("exec wine start /wait /unix " + Quote(ProgramExe()) + " --bogus")},
                server.Name());
    std::vector<Window> boxes;
    ASSERT_TRUE(WaitFor([&] { return !(boxes = TopLevels(d, "Aquabox")).empty(); }, 60s)) << app.Stderr();
    Pause(500ms);
    EXPECT_EQ(TopLevels(d, "Aquabox").size(), 1u) << "the box alone";
    EXPECT_LT(RootRect(d, boxes.front()).width, 600) << "a message box, not the main window";
    EXPECT_FALSE(app.Exited()) << "the box waits for the user";
    Focus(d, boxes.front());
    Tap(d, XK_Return);
    EXPECT_EQ(app.WaitExit(30s), 2) << app.Stderr();
}

} // namespace
