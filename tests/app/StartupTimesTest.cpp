#include "app/StartupTimes.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <thread>

namespace {

using app::StartupTimes;

// The bench reads this line: the steps marked so far, in their order, each with its time.
TEST(StartupTimes, TheLineGivesTheMarkedStepsInOrderWithTheirTimes) {
  StartupTimes t;
  EXPECT_EQ(t.Line(), "Start-up (ms since the program began):");
  std::thread loader([&] { t.Mark(StartupTimes::Step::SceneLoaded); });
  loader.join();
  t.Mark(StartupTimes::Step::FirstFrameShown);
  t.Mark(StartupTimes::Step::WindowOpened);
  const std::string line = t.Line();
  EXPECT_TRUE(std::regex_match(
      line,
      std::regex(R"(Start-up \(ms since the program began\): scene loaded \d+\.\d, window opened \d+\.\d, )"
                 R"(first frame shown \d+\.\d)")))
      << line;
}

}  // namespace
