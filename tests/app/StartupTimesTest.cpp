#include "app/StartupTimes.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <thread>

namespace {

using app::StartupTimes;

// The bench reads these lines: the steps marked since the last line, in their order, each with
// its time.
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
  // A later line gives only what was marked since: the renderer's frame after one drawn in memory.
  t.Mark(StartupTimes::Step::RendererFrameShown);
  const std::string later = t.Line();
  EXPECT_TRUE(std::regex_match(later, std::regex(R"(Start-up \(ms since the program began\): )"
                                                 R"(first frame drawn by the renderer \d+\.\d)")))
      << later;
}

}  // namespace
