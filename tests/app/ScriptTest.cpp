// Reading input scripts: every command, quoting and comments, and errors naming the line.
#include <gtest/gtest.h>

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
  ASSERT_EQ(s->commands.size(), 10u);
  const auto& c = s->commands;
  EXPECT_EQ(c[0].kind, Kind::Tap);
  EXPECT_EQ(c[0].text, "Canvas/Start");
  EXPECT_EQ(c[0].line, 2);
  EXPECT_EQ(c[1].text, "Canvas/Main Panel/Play");
  EXPECT_EQ(c[2].kind, Kind::TapPoint);
  EXPECT_EQ(c[2].point, glm::vec2(540.0f, 960.5f));
  EXPECT_EQ(c[2].line, 5);
  EXPECT_EQ(c[3].kind, Kind::Back);
  EXPECT_EQ(c[4].kind, Kind::WaitFrames);
  EXPECT_EQ(c[4].number, 3);
  EXPECT_EQ(c[5].kind, Kind::WaitSeconds);
  EXPECT_EQ(c[5].number, 1.5);
  EXPECT_EQ(c[6].kind, Kind::Screenshot);
  EXPECT_EQ(c[6].text, "out/shot.png");
  EXPECT_EQ(c[7].kind, Kind::LogWait);
  EXPECT_EQ(c[7].text, "Scene 1 loaded");
  EXPECT_EQ(c[7].number, app::kDefaultLogWaitSeconds);
  EXPECT_EQ(c[8].text, "say \"hi\"");
  EXPECT_EQ(c[8].number, 2.5);
  EXPECT_EQ(c[9].kind, Kind::Quit);
}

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
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    std::string error;
    EXPECT_FALSE(Script::Parse(r.text, "s.txt", error));
    EXPECT_NE(error.find(r.expected), std::string::npos) << error;
  }
}

TEST(Script, MissingFileIsAnError) {
  std::string error;
  EXPECT_FALSE(Script::Load("/nonexistent/script.txt", error));
  EXPECT_NE(error.find("/nonexistent/script.txt"), std::string::npos);
}

}  // namespace
