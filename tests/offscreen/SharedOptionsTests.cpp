// The options every program shares, read by one parser (aquabox's command line here; the
// runner's tests give them to aquabox-offscreen), and the script's tank line.
#include "FileText.h"

#include "framework/CommandLine.h"
#include "framework/Script.h"
#include "parallel/Workers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// What one parser run gives back: its status, the text it wrote to the error stream, and the
// options it filled in.
struct Parsed {
    int status;
    std::string err;
    AfxSessionOptions options;
};

Parsed Parse(std::vector<const char*> args)
{
    // The parser expects the program's name as the first argument, as in main. args is taken by
    // value so that this insertion leaves the caller's table alone.
    args.insert(args.begin(), "aquabox");
    Parsed p;
    std::FILE* err = std::tmpfile();
    p.status = AfxParseCommandLine(static_cast<int>(args.size()), args.data(), p.options, stdout, err);
    // Read before fclose, which deletes the temporary file.
    p.err = Text(err);
    std::fclose(err);
    return p;
}

} // namespace

TEST(SharedOptions, GoodValuesAreReadAndBadOnesAreOneLineAndStatusTwo)
{
    // Zero and the empty string are the values expected for options that are not given.
    struct Good {
        std::vector<const char*> args;
        int tank;
        int threads;
        const char* dumpDir;
    };
    // Both spellings, a value after an equals sign and a value as the next argument, are mixed in
    // one command line, in varying order.
    const Good good[] = {
        {{}, 0, 0, ""},
        {{"--tank", "1"}, 1, 0, ""},
        {{"--tank=5", "--threads", "7"}, 5, 7, ""},
        {{"--threads=1024", "--dump-state", "d", "--tank", "3"}, 3, 1024, "d"},
    };
    for (const Good& g : good) {
        const Parsed p = Parse(g.args);
        // Minus one means that parsing ended without an exit status, so the program goes on; bad
        // input gives 2.
        EXPECT_EQ(p.status, -1) << p.err;
        EXPECT_EQ(p.options.tank, g.tank);
        EXPECT_EQ(p.options.threads, g.threads);
        EXPECT_EQ(p.options.dumpDir, g.dumpDir);
    }
    struct Bad {
        std::vector<const char*> args;
        const char* problem;
    };
    // The messages tell three failures apart: no value, a value that is not a number, and a number
    // out of range. So -1 is read as a value and fails the range, while --threads after --tank
    // counts as a missing value. A repeated option is refused even when both values agree.
    const Bad bad[] = {
        {{"--tank", "0"}, "--tank needs a whole number from 1 to 5, not '0'"},
        {{"--tank", "6"}, "--tank needs a whole number from 1 to 5, not '6'"},
        {{"--tank", "-1"}, "--tank needs a whole number from 1 to 5, not '-1'"},
        {{"--tank", "x"}, "--tank: 'x' is not a number"},
        {{"--tank", "2 "}, "--tank: '2 ' is not a number"},
        {{"--tank="}, "--tank: '' is not a number"},
        {{"--tank"}, "--tank needs a number"},
        {{"--tank", "--threads", "2"}, "--tank needs a number"},
        {{"--tank", "2", "--tank", "2"}, "--tank is given twice"},
        {{"--threads", "0"}, "--threads needs a whole number from 1 to 1024, not '0'"},
        {{"--threads", "1025"}, "--threads needs a whole number from 1 to 1024, not '1025'"},
        {{"--threads", "x"}, "--threads: 'x' is not a number"},
        {{"--threads"}, "--threads needs a number"},
        {{"--dump-state="}, "--dump-state needs a folder name, not an empty one"},
    };
    for (const Bad& b : bad) {
        const Parsed p = Parse(b.args);
        EXPECT_EQ(p.status, 2) << b.problem;
        // The whole error text is compared, so a second line or a missing newline fails too.
        EXPECT_EQ(p.err, std::string("aquabox: ") + b.problem + " (aquabox --help shows the usage)\n");
    }
}

TEST(SharedOptions, TheTankIsTheFirstLineOfTheSessionAndTheThreadsAreSet)
{
    // The script has its own tank line in frame 1, which shows whether the option's line goes
    // before or after it.
    std::vector<ScriptEvent> events = {{1, ScriptAction::Tank, 2, 0}, {4, ScriptAction::Key, 'W', 1}};
    AfxSharedOptions shared;
    shared.tank = 4;
    shared.threads = 3;
    AfxApplySharedOptions(shared, events);
    // An ASSERT, because the lines below index into the list.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].frame, 1u);
    EXPECT_EQ(events[0].action, ScriptAction::Tank);
    EXPECT_EQ(events[0].a, 4);
    EXPECT_EQ(events[1].a, 2) << "the script's own line of frame 1 comes after it";
    EXPECT_EQ(workers::ThreadCount(), 3);

    // Default options add no event, but they do set the thread count: the 3 from above goes back
    // to the default.
    AfxApplySharedOptions(AfxSharedOptions{}, events);
    EXPECT_EQ(events.size(), 3u) << "no --tank, no line";
    EXPECT_EQ(workers::ThreadCount(), workers::DefaultThreadCount());
}

TEST(Script, TheTankLine)
{
    std::vector<ScriptEvent> events;
    std::string error;
    // Tabs separate the fields as well as spaces do.
    ASSERT_TRUE(ParseScript("1 tank 1\n7\ttank\t5\n", events, error)) << error;
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].frame, 7u);
    EXPECT_EQ(events[1].action, ScriptAction::Tank);
    EXPECT_EQ(events[1].a, 5);
    // Out of range, not a number, missing, one field too many, a plus sign and trailing letters
    // all get the same message. Its leading 1 is the line within the script, not the frame, which
    // is 3 here.
    for (const char* line : {"3 tank 0", "3 tank 6", "3 tank x", "3 tank", "3 tank 2 2", "3 tank +2", "3 tank 02x"}) {
        events.clear();
        EXPECT_FALSE(ParseScript(line, events, error)) << line;
        EXPECT_EQ(error, "1: expected: <frame> tank K, K a whole number from 1 to 5") << line;
    }
}
