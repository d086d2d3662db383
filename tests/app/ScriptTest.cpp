// Reading input scripts: every command, quoting and comments, and errors naming the line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/Script.hpp"

namespace {

using app::Script;
using Kind = app::ScriptCommand::Kind;

TEST(Script, ReadsEveryCommand) {
  const std::string text =
      "# a comment line\n"
      "tap Canvas/Start\n"
      "tap \"Canvas/Main Panel/Play\"   # path with spaces\n"
      "\n"
      "tap-point 540 960.5\n"
      "back\n"
      "wait-frames 3\n"
      "wait-seconds 1.5\n"
      "screenshot out/shot.png\n"
      "log-wait \"Scene 1 loaded\"\n"
      "log-wait \"say \\\"hi\\\"\" 2.5\r\n"
      "quit\n";
  std::string error;
  auto s = Script::Parse(text, "t.txt", error);
  ASSERT_TRUE(s) << error;
  // Stops the test when the count is off, because the checks below index up to c[9].
  ASSERT_EQ(s->commands.size(), 10u);
  const auto& c = s->commands;
  EXPECT_EQ(c[0].kind, Kind::Tap);
  EXPECT_EQ(c[0].text, "Canvas/Start");
  // Line numbers count from 1 and include lines that give no command: the first tap sits below the
  // comment, so it reports 2, and tap-point below the blank line reports 5.
  EXPECT_EQ(c[0].line, 2);
  EXPECT_EQ(c[1].text, "Canvas/Main Panel/Play");
  EXPECT_EQ(c[2].kind, Kind::TapPoint);
  // Exact comparison works here because 540 and 960.5 both have an exact float form.
  EXPECT_EQ(c[2].point, glm::vec2(540.0f, 960.5f));
  EXPECT_EQ(c[2].line, 5);
  EXPECT_EQ(c[3].kind, Kind::Back);
  EXPECT_EQ(c[4].kind, Kind::WaitFrames);
  EXPECT_EQ(c[4].count, 3);
  EXPECT_EQ(c[5].kind, Kind::WaitSeconds);
  EXPECT_EQ(c[5].number, 1.5);
  EXPECT_EQ(c[6].kind, Kind::Screenshot);
  EXPECT_EQ(c[6].text, "out/shot.png");
  EXPECT_EQ(c[7].kind, Kind::LogWait);
  EXPECT_EQ(c[7].text, "Scene 1 loaded");
  // This log-wait gives no timeout, so the default must be filled in; the next one gives 2.5 and
  // keeps it.
  EXPECT_EQ(c[7].number, app::kDefaultLogWaitSeconds);
  EXPECT_EQ(c[8].text, "say \"hi\"");
  // That line ends in \r\n, so the carriage return must not spoil the number before it.
  EXPECT_EQ(c[8].number, 2.5);
  EXPECT_EQ(c[9].kind, Kind::Quit);
}

// Each row is a script that must be refused, with a piece of the message it must give. Rows
// starting with "s.txt:" also pin the file and line: "back\n\ntap" fails at 3, since the blank
// line counts. The others pin only the wording. Range limits are tried from just outside, such as
// 9223372036854775808, one more than a signed 64-bit integer holds.
TEST(Script, ErrorsNameTheFileAndLine) {
  struct Row {
    const char* text;
    const char* expected;  // part of the message
  };
  const Row rows[] = {
      {"tapp Canvas", "s.txt:1: unknown command 'tapp'"},
      {"back\n\ntap", "s.txt:3: usage: tap <scene path>"},
      {"tap a b", "s.txt:1: usage: tap"},
      {"tap-point 1", "usage: tap-point X Y"},
      {"tap-point x 2", "X and Y must be numbers"},
      {"wait-frames -1", "wait-frames: N must be a whole number"},
      {"wait-frames 1.5", "wait-frames: N must be a whole number"},
      {"wait-seconds soon", "wait-seconds: S must be a number"},
      {"screenshot", "usage: screenshot FILE"},
      {"log-wait \"open", "s.txt:1: missing closing quote"},
      {"log-wait \"\"", "the text must not be empty"},
      {"log-wait done 0", "the timeout must be a number of seconds above 0"},
      {"quit now", "usage: quit"},
      {"wait-frames 9223372036854775808",
       "wait-frames: N must be a whole number from 0 to 9223372036854775807"},
      {"wait-seconds 1e10", "wait-seconds: S must be a number of seconds from 0 to 86400"},
      {"drag 1 2 3", "usage: drag X1 Y1 X2 Y2 [FRAMES]"},
      {"drag 1 2 3 4 0", "drag: FRAMES must be a whole number from 1 to 600"},
      {"drag 1 2 3 1e300", "drag: X1 Y1 X2 Y2 must be numbers of canvas pixels"},
      {"tap-point 1e300 2", "tap-point: X and Y must be numbers of canvas pixels"},
      {"monkey", "usage: monkey FRAMES [SEED]"},
      {"monkey 10 -1", "monkey: SEED must be a whole number"},
      {"log-wait x 1e10", "log-wait: the timeout must be a number of seconds above 0 and at most 86400"},
      {"key", "usage: key NAME"},
      {"key Tab Return", "usage: key NAME"},
      {"key Banana", "key: unknown key 'Banana'"},
      {"key hyper+q", "key: unknown key 'hyper+q'"},
  };
  for (const Row& r : rows) {
    // Adds the script text to a failure, since all rows share the same two checks.
    SCOPED_TRACE(r.text);
    std::string error;
    EXPECT_FALSE(Script::Parse(r.text, "s.txt", error));
    EXPECT_NE(error.find(r.expected), std::string::npos) << error;
  }
}

// Names match whatever their case, and modifiers joined with + combine as bits. A letter key is
// stored in lower case: Ctrl+Shift+Z gives 'z' with both bits set, so Shift shows only in the
// modifiers.
TEST(Script, KeysAreSdlNamesWithModifiersInAnyCase) {
  std::string error;
  auto s = Script::Parse("key Tab\nkey RETURN\nkey ctrl+q\nkey Ctrl+Shift+Z\nkey escape\n", "t.txt", error);
  ASSERT_TRUE(s) << error;
  const eng::KeyPress expected[] = {{eng::Key::Tab, eng::kModNone},
                                    {eng::Key::Return, eng::kModNone},
                                    {eng::Key('q'), eng::kModCtrl},
                                    {eng::Key('z'), eng::kModCtrl | eng::kModShift},
                                    {eng::Key::Escape, eng::kModNone}};
  ASSERT_EQ(s->commands.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(s->commands[i].kind, Kind::Key);
    // The script has one key on each line and no blank ones, so index i is line i + 1.
    EXPECT_EQ(s->commands[i].key, expected[i]) << "line " << i + 1;
  }
}

TEST(Script, FilesThatAreNotScriptsAreErrors) {
  // The process id in the name keeps test processes running at the same time out of each other's
  // folder.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("wt-script-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  {
    // The inner block closes the stream, so the whole file is written out before Load reads it.
    std::ofstream big(dir / "big.txt", std::ios::binary);
    const std::string line(1023, '#');
    // A line of 1023 '#' plus its newline is 1024 bytes, and the loop writes one line more than
    // fit in the limit, so the file is always too big. Each line is a valid comment, which leaves
    // size as the only reason to refuse it.
    for (size_t i = 0; i <= app::kMaxScriptBytes / 1024; ++i) big << line << '\n';
  }
  // /dev/zero never ends, so Load has to stop reading at the limit by itself rather than wait for
  // the end of the file.
  const struct {
    std::string file;
    std::string expected;
  } rows[] = {
      {"/nonexistent/script.txt", "/nonexistent/script.txt: cannot read the script"},
      {dir.string(), dir.string() + ": is a folder, not a script"},
      {"/dev/zero", "/dev/zero: the script is larger than 16 MB"},
      {(dir / "big.txt").string(), "the script is larger than 16 MB"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.file);
    std::string error;
    EXPECT_FALSE(Script::Load(r.file, error));
    EXPECT_NE(error.find(r.expected), std::string::npos) << error;
  }
  // The loop uses only EXPECT checks, so a failing row still lets the test reach this clean-up.
  std::filesystem::remove_all(dir);
}

// The largest accepted values must arrive unchanged. 9223372036854775807 has no exact double form,
// so a count that passed through floating point would come out different.
TEST(Script, CountsKeepTheirWholeRange) {
  std::string error;
  auto s = Script::Parse(
      "wait-frames 9223372036854775807\nwait-seconds 86400\ndrag 1 2 3 4\nmonkey 500 18446744073709551615\n",
      "t.txt", error);
  ASSERT_TRUE(s) << error;
  EXPECT_EQ(s->commands[0].count, 9223372036854775807LL);
  EXPECT_EQ(s->commands[1].number, 86400.0);
  EXPECT_EQ(s->commands[2].kind, Kind::Drag);
  EXPECT_EQ(s->commands[2].point2, glm::vec2(3.0f, 4.0f));
  // The drag line leaves out FRAMES, so this is the default.
  EXPECT_EQ(s->commands[2].count, 10);
  EXPECT_EQ(s->commands[3].kind, Kind::Monkey);
  EXPECT_EQ(s->commands[3].seed, 18446744073709551615ULL);
}

}  // namespace
