#include <sys/resource.h>
#include <unistd.h>

#include "engine/render/ThreadPriority.hpp"

namespace eng {

namespace {

// A nice value well below the game's own threads (0), not the lowest: the work still gets done
// while the frames are idle.
constexpr int kBackgroundNice = 10;

}  // namespace

void LowerThisThreadPriority() {
  // On Linux a thread's nice value is its own: PRIO_PROCESS with a thread id sets just that thread.
  // Failing only leaves the thread as it was, which is safe.
  (void)setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kBackgroundNice);
}

}  // namespace eng
