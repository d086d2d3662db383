// KillAtRandom: the crash tests' harness. Work runs in a forked child that reports each frame it
// has committed; once it has reported a random number of frames, and a random pause later (so
// the kill lands anywhere in a later frame), the child is killed with SIGKILL, as a power cut or
// a killed app would stop the game. The test then reopens what the child left and checks it.
//   std::mt19937 random(17);
//   const auto frames = testing_support::KillAtRandom(random, {3, 25, 4000}, [&](const auto& frameDone) {
//     for (;;) { ...; store->Commit(); frameDone(); }
//   });
//   ASSERT_TRUE(frames);
#pragma once

#include <functional>
#include <optional>
#include <random>

namespace testing_support {

// When the child is killed: after `leastFrames + random() % moreFrames` reported frames, then
// `random() % pauseUs` microseconds later.
struct KillMoment {
  int leastFrames = 3;
  int moreFrames = 25;
  int pauseUs = 4000;
};

// Reports a frame done; the child calls it after each commit.
using FrameDone = std::function<void()>;

// Runs `child` in a forked process, which frames until it is killed (a child that returns, or
// cannot report, ends without the kill and so fails the test), and kills it at a random moment.
// Returns the frames it reported; nullopt, with a test failure, when it could not be started or
// had ended before the kill.
std::optional<int> KillAtRandom(std::mt19937& random, const KillMoment& moment,
                                const std::function<void(const FrameDone&)>& child);

}  // namespace testing_support
