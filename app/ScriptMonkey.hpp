// ScriptMonkey: the `monkey FRAMES [SEED]` command of input scripts. For FRAMES frames it does
// something random each frame, from a random source seeded with SEED (the same seed gives the same
// run): taps the centre of a shown widget or world sprite that takes taps (a button that can be
// pressed, or any enabled component with a click or press handler: 44 in 100 frames), taps a
// random point of the screen (24), drags between two random points over 4 to 15 frames (8; the
// wardrobe's lists and the zoomed pictures scroll), rests for half a second to 10 seconds (1; a
// coin count-up comes to rest, a rewarded video may play to its end), presses the back key (5),
// or waits a frame. Before each frame it checks that the
// game holds together (ScriptMonkeyChecks: no error line, no negative balance, shown balance =
// stored balance at rest, a back action); a failure names what broke, the frame, the seed and the
// last input. Under the sanitizer build a memory or undefined-behaviour fault ends the process, so
// a clean exit means a clean run.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <random>
#include <string>

#include "app/ScriptMonkeyChecks.hpp"

namespace eng {
class Engine;
}

namespace app {

class ScriptMonkey {
 public:
  ScriptMonkey(eng::Engine& engine, long long frames, uint64_t seed);

  // Before a frame: checks, then pushes this frame's input. False when done or when a check
  // failed (then `failure` says why).
  bool BeforeFrame(std::string& failure);
  long long framesRun() const { return framesRun_; }

 private:
  void Act();
  void TapTarget();
  void Press(glm::vec2 screenPoint, std::string what);
  void StartDrag();
  glm::vec2 RandomPoint();

  eng::Engine& engine_;
  long long frames_;
  long long framesRun_ = 0;
  uint64_t seed_;
  std::mt19937_64 random_;
  ScriptMonkeyChecks checks_;
  std::string lastInput_ = "none yet";
  enum class Release { None, Pointer, Back } release_ = Release::None;
  glm::vec2 releaseAt_{0.0f};
  // A drag under way: the pointer moves from dragFrom_ to dragTo_, one step a frame.
  int dragStep_ = 0, dragSteps_ = 0;
  int restFrames_ = 0;  // frames of a rest still to wait
  glm::vec2 dragFrom_{0.0f}, dragTo_{0.0f};
};

}  // namespace app
