/*
 * Runs the command line program in-process with the small TestApp and checks its exit status, its
 * two output streams and the files it dumps. The helper run() puts the arguments together, hands
 * the script over as standard input and returns an Outcome. The tests lean on what the app logs:
 * "launched" at the start and a "touch #x,y" line for each tap.
 */
#include "cli/program.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/engine_fixture.h"

namespace engine_test {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// In these tests the status is 0 for success, 1 for an expect that did not hold, and 2 for bad
// input, a failed write or a missing app.
struct Outcome {
  int status;
  std::string out, err;
};

// The program in-process, with a settings file of the test's own so nothing
// touches the user's. "{dir}" in the script stands for the test's folder.
Outcome run(const TempDir& dir, std::vector<std::string> args, std::string script = {},
            const device::NativeEntry& entry = test_native_entry) {
  for (auto at = script.find("{dir}"); at != std::string::npos; at = script.find("{dir}"))
    script.replace(at, 5, dir.path().string());
  std::vector<std::string> all{"--settings", (dir / "settings.sqlite").string()};
  // "-" makes the program read the script from the stream passed to it. Without a script the
  // option is left out, so a case can give its own --script.
  if (!script.empty()) all.insert(all.end(), {"--script", "-"});
  // The case's own options come last, so one that lacks its value still does.
  all.insert(all.end(), args.begin(), args.end());
  std::istringstream in(script);
  std::ostringstream out, err;
  const int status = cli::run_program(all, in, out, err, entry);
  return {status, out.str(), err.str()};
}

// A final newline adds no empty line, so a size of 1 means exactly one message.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

TEST(Program, BadInputStopsWithOneClearLineAndNothingOfTheScriptRuns) {
  struct Case {
    std::vector<std::string> args;
    std::string script;
    int status;
    std::string message;
  };
  TempDir links;
  // A link to itself makes path lookup fail with an error instead of a plain "not found"; the
  // 5000-letter name below does the same by being too long. Both must still end in the ordinary
  // message.
  std::filesystem::create_symlink("loop", links / "loop");
  // Several scripts begin with valid commands, and one has its bad line after quit: the whole
  // script must be checked before its first line runs. 1e39 is a valid number but lies above the
  // largest float, about 3.4e38.
  const Case cases[] = {
      {{"--assets", links / "loop"}, "", 2, "loop\" is not a folder"},
      {{"--assets", std::string(5000, 'a')}, "", 2, "aaa\" is not a folder"},
      {{"--script", links.path()}, "", 2, "cannot read the script"},
      {{"--size", "5000x100"}, "dump\nsnap {dir}/a.png\n", 2, "5000x100 is too large to draw"},
      {{}, "wait 1e12\n", 2, "script line 1: wait: cannot wait more than a day"},
      {{}, "tap 1e39 0\n", 2, "script line 1: tap: \"1e39\" is too large"},
      {{}, "move 1 2\n", 2, "script line 1: move without a down"},
      {{}, "down 1 2\nup 1 2\nup 1 2\n", 2, "script line 3: up without a down"},
      {{}, "snap\n", 2, "script line 1: snap needs 1 argument"},
      {{"--bogus"}, "", 2, "not expected: --bogus"},
      {{"--fps"}, "", 2, "--fps: 1 required"},
      {{"--trace", "--script"}, "", 2, "--script: 1 required"},
      {{"--size", "0x5"}, "", 2, "--size wants WxH with two positive whole numbers, got \"0x5\""},
      {{"--size", "axb"}, "", 2, "--size wants WxH with two positive whole numbers, got \"axb\""},
      {{"--size", "10"}, "", 2, "--size wants WxH with two positive whole numbers, got \"10\""},
      {{"--size", "3.5x4"}, "", 2, "got \"3.5x4\""},
      {{"--fps", "0"}, "", 2, "--fps wants a whole number from 1 to 1000, got \"0\""},
      {{"--script", "/nonexistent/gloamfest.gfs"},
       "",
       2,
       "cannot read the script \"/nonexistent/gloamfest.gfs\""},
      {{"--assets", "/nonexistent/assets"},
       "",
       2,
       "--assets \"/nonexistent/assets\" is not a folder"},
      {{}, "tap 1\n", 2, "script line 1: tap needs 2 arguments"},
      {{}, "tap 1 2 3\n", 2, "script line 1: tap takes 2 arguments"},
      {{}, "wait\n", 2, "script line 1: wait needs 1 argument"},
      {{}, "background now\n", 2, "script line 1: background takes 0 arguments"},
      {{}, "dump a b\n", 2, "script line 1: dump takes at most one file name"},
      {{}, "expect   \n", 2, "script line 1: expect needs the text of a log line"},
      {{}, "# a comment\n\ntap x 2\n", 2, "script line 3: tap: \"x\" is not a number"},
      {{}, "wait nan\n", 2, "script line 1: wait: \"nan\" is not a number"},
      {{}, "wait -1\n", 2, "script line 1: wait: seconds cannot be negative"},
      {{}, "dump\nwait 1\njump 3\n", 2, "script line 3: unknown command \"jump\""},
      {{}, "dump\nquit\nbogus\n", 2, "script line 3: unknown command \"bogus\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    TempDir dir;
    const Outcome r = run(dir, c.args, c.script);
    EXPECT_EQ(r.status, c.status);
    const auto err = lines(r.err);
    // This has to be an ASSERT because err[0] is read next.
    ASSERT_EQ(err.size(), 1u) << r.err;
    EXPECT_THAT(err[0], StartsWith("gloamfest: "));
    EXPECT_THAT(err[0], HasSubstr(c.message));
    // The app logs "launched" as it starts, so empty output shows that neither the app nor a dump
    // ran.
    EXPECT_EQ(r.out, "");
  }
}

TEST(Program, ExpectLooksOnlyAtLinesWrittenSinceTheLastExpect) {
  struct Case {
    std::string script;
    int status;
    std::string message;
  };
  // The second case passes because quit ends the run before "expect never". In the third, "launch"
  // is only part of the line, and a match needs all of it. In the fourth, the first expect has
  // already used up the line.
  const Case cases[] = {
      {"expect launched\n", 0, ""},
      {"wait 1\nexpect launched\nquit\nexpect never\n", 0, ""},
      {"expect launch\n", 1,
       "script line 1: expected the log line \"launch\", which was not written"},
      {"expect launched\nexpect launched\n", 1,
       "script line 2: expected the log line \"launched\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    TempDir dir;
    const Outcome r = run(dir, {}, c.script);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, "launched\n");  // the log line as written
    if (c.message.empty())
      EXPECT_EQ(r.err, "");
    else
      EXPECT_THAT(r.err, HasSubstr(c.message));
  }
}

TEST(Program, BlankLinesAndCommentsArePassedOverButExpectKeepsItsWholeLine) {
  TempDir dir;
  // Form feeds, vertical tabs and carriage returns count as blank. A "#" starts a comment after
  // tap but belongs to the text after expect, since the app's log line itself reads "touch #1,2".
  const Outcome r =
      run(dir, {}, "\f\n\v\n\r\r\n  # a comment\ntap 1 2 # why\r\nexpect touch #1,2\r\n");
  EXPECT_EQ(r.status, 0) << r.err;
}

TEST(Program, HelpListsTheOptionsAndStartsNothing) {
  TempDir dir;
  const Outcome r = run(dir, {"--help"});
  EXPECT_EQ(r.status, 0);
  for (const char* option : {"--size", "--settings", "--assets", "--fps", "--trace", "--script"})
    EXPECT_THAT(r.out, HasSubstr(option));
  // run() names this settings file ahead of --help, so its absence shows that the store was not
  // opened.
  EXPECT_FALSE(std::filesystem::exists(dir / "settings.sqlite"));
}

TEST(Program, FpsAndAssetsReachTheDevice) {
  TempDir dir;
  write_file(dir / "mark.png", png_header(10, 20));
  const Outcome r =
      run(dir, {"--fps", "25", "--assets", dir.path()}, "tap 1 2\nwait 2\ndump {dir}/scene.json\n");
  ASSERT_EQ(r.err, "");
  const auto j = nlohmann::json::parse(read_file(dir / "scene.json"));
  // Two seconds at 25 frames each account for 50 of the 51 frames.
  EXPECT_EQ(j["frame"], 51);
  // The path leads from the scene to its layer to the mark added by the tap. The mark sits at the
  // origin, so its 10 x 20 picture starts at (-5, -10); that size can only come from the given
  // asset folder.
  EXPECT_EQ(j["scene"]["children"][0]["children"][0]["box"], nlohmann::json({-5, -10, 10, 20}));
}

TEST(Program, DumpWritesTheRunningSceneAsJson) {
  TempDir dir;
  const Outcome r = run(dir, {"--size", "800x600"}, "wait 0.5\ndump\ndump {dir}/scene.json\n");
  ASSERT_EQ(r.status, 0) << r.err;
  // Log lines and the dump share standard output, so the JSON starts at the first brace.
  const auto first_brace = r.out.find('{');
  ASSERT_NE(first_brace, std::string::npos);
  EXPECT_EQ(r.out.substr(0, first_brace), "launched\n");
  const auto j = nlohmann::json::parse(r.out.substr(first_brace));
  EXPECT_EQ(j["scene"]["kind"], "scene");
  EXPECT_EQ(j["scene"]["name"], "launched");
  EXPECT_EQ(j["scene"]["children"][0]["kind"], "layer");
  EXPECT_EQ(j["visible_size"], nlohmann::json({800, 600}));
  EXPECT_EQ(j["time"], 0.5);
  std::ifstream file(dir / "scene.json");
  // No frame passes between the two dumps, so the file and the printed text must agree entirely.
  EXPECT_EQ(nlohmann::json::parse(file), j);
}

TEST(Program, ADumpOrSnapThatCannotBeWrittenStopsTheRun) {
  TempDir dir;
  // The two targets fail at different moments: a missing folder already at opening, /dev/full only
  // when data is written out. A check of the opening alone would miss the second.
  for (const std::string command : {"dump ", "snap "})
    for (const std::string& file : {(dir / "missing/out").string(), std::string("/dev/full")}) {
      SCOPED_TRACE(command + file);
      const Outcome r = run(dir, {}, command + file + "\nexpect launched\n");
      EXPECT_EQ(r.status, 2);
      EXPECT_THAT(r.err, HasSubstr("script line 1: cannot write \"" + file));
    }
}

TEST(Program, TraceMarksPlatformCallsApartFromLogLines) {
  TempDir dir;
  const Outcome plain = run(dir, {}, "quit\n");
  const Outcome traced = run(dir, {"--trace"}, "quit\n");
  EXPECT_EQ(plain.out, "launched\n");
  // The app sets its context attributes before launch, and logs "launched" before it runs its
  // scene, which fixes this order. The mark keeps platform calls from being taken for log lines.
  EXPECT_THAT(lines(traced.out), testing::ElementsAre("\u00bb context-attributes 8 8 8 8 24 8",
                                                      "launched", "\u00bb scene run launched"));
}

TEST(Program, WithoutAnAppItSaysSoAndFails) {
  TempDir dir;
  // This entry returns without setting a running application.
  const Outcome r = run(dir, {}, "dump\n", [] {});
  EXPECT_EQ(r.status, 2);
  EXPECT_THAT(r.err, HasSubstr("the native entry made no application"));
}

}  // namespace
}  // namespace engine_test
