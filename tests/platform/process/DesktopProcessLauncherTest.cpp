// The desktop's helper programs get their arguments unchanged, without a shell, and none of the
// game's open files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/process/DesktopProcessLauncher.hpp"

namespace {

TEST(DesktopProcessLauncherTest, ArgumentsReachTheProgramUnchangedAndWithoutAShell) {
  // A shell would split, expand or redirect parts of this text. printf with "%s" gives its
  // argument back as it came, so equal output proves that no shell read it.
  const std::string tricky = "a b; echo injected $(id) `id` > /dev/null & 'q'";
  auto out = platform::DesktopProcessLauncher::Run({"printf", "%s", tricky});
  ASSERT_TRUE(out);
  EXPECT_EQ(*out, tricky);
  std::string error;
  EXPECT_FALSE(platform::DesktopProcessLauncher::Start({"no-such-program-wardrobe-town"}, &error));
  EXPECT_NE(error, "");
  // The program starts but exits with a failure status, which also gives no result.
  EXPECT_FALSE(platform::DesktopProcessLauncher::Run({"false"}));
  EXPECT_FALSE(platform::DesktopProcessLauncher::Run({"sleep", "5"}, 0.2))
      << "a helper that hangs is stopped";
  EXPECT_TRUE(platform::DesktopProcessLauncher::IsAvailable("sh"));
  EXPECT_FALSE(platform::DesktopProcessLauncher::IsAvailable("no-such-program-wardrobe-town"));
  EXPECT_TRUE(platform::DesktopProcessLauncher::Start({"true"}));
}

TEST(DesktopProcessLauncherTest, HelpersGetNoneOfTheGamesOpenFiles) {
  const int fd = ::open("/dev/null", O_RDONLY);  // an open file without close-on-exec
  // Descriptors 0 to 2 are the standard streams a helper does get, so the test needs one above
  // them.
  ASSERT_GE(fd, 3);
  // "$$" is the process id of the shell that Run started, so the listing shows what that process
  // was given.
  auto out = platform::DesktopProcessLauncher::Run({"sh", "-c", "ls /proc/$$/fd"});
  ::close(fd);
  ASSERT_TRUE(out);
  EXPECT_EQ(*out, "0\n1\n2\n");
}

}  // namespace
