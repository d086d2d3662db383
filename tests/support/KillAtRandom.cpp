/*
 * Forks a child that writes one byte to a pipe per finished frame, while the parent counts the
 * bytes, pauses and kills it. The parent then reaps the child and accepts the run only if a signal
 * ended it. Each failure is reported to the test and gives nullopt.
 */
#include "tests/support/KillAtRandom.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

std::optional<int> KillAtRandom(std::mt19937& random, const KillMoment& moment,
                                const std::function<void(const FrameDone&)>& child) {
  int done[2];
  if (pipe(done) != 0) {
    ADD_FAILURE() << "no pipe to hear the child's frames";
    return std::nullopt;
  }
  const pid_t pid = fork();
  if (pid < 0) {
    close(done[0]);
    close(done[1]);
    ADD_FAILURE() << "the child could not be started";
    return std::nullopt;
  }
  if (pid == 0) {
    close(done[0]);
    const int out = done[1];
    child([out] {
      const char frame = 1;
      if (write(out, &frame, 1) != 1) _exit(1);
    });
    // _exit skips the exit handlers and buffered output copied from the parent.
    _exit(2);  // it should have framed until killed
  }
  // With the parent's write end closed, read returns 0 once the child is gone, so the counting
  // loop cannot wait forever on a dead child.
  close(done[1]);
  int reported = 0;
  // With the default moment this is 3 + (0 to 24), so 3 to 27 frames.
  const int stopAfter = moment.leastFrames + static_cast<int>(random() % unsigned(moment.moreFrames));
  for (char frame = 0; reported < stopAfter && read(done[0], &frame, 1) == 1;) ++reported;
  usleep(static_cast<useconds_t>(random() % unsigned(moment.pauseUs)));
  kill(pid, SIGKILL);
  int status = 0;
  const bool reaped = waitpid(pid, &status, 0) == pid;
  close(done[0]);
  if (!reaped || !WIFSIGNALED(status)) {
    ADD_FAILURE() << "the child ended before the kill (exit status "
                  << (reaped && WIFEXITED(status) ? WEXITSTATUS(status) : -1) << ")";
    return std::nullopt;
  }
  return reported;
}

}  // namespace testing_support
