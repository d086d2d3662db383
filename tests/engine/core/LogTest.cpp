// Log lines are single lines of text whatever a message holds (names from content files can carry
// NUL, newlines or terminal escape sequences).
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"

namespace {

TEST(Log, ControlBytesAreEscaped) {
  eng::Log::SetConsole(false);
  eng::LogCapture log;
  eng::Log::Warning(std::string("item \"a\0b\" \x1b[31mred\nforged line\x7f", 32));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "item \"a\\x00b\" \\x1b[31mred\\x0aforged line\\x7f");
  eng::Log::SetConsole(true);
}

}  // namespace
