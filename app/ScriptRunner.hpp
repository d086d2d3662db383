// ScriptRunner: plays an input script (Script.hpp) into a running engine, driven by the
// frame loop: BeforeFrame before each frame (it pushes this frame's input), AfterFrame after
// it (the frame is drawn and not shown yet: screenshots are taken here).
//
// Timing of the commands:
//   tap, tap-point, back,  press in one frame, release in the next; the next command starts
//   key NAME               in the frame after the release (key Escape is back)
//   drag A B [N]           press at A in one frame, move in each of the next N frames (the
//                          last at B), release at B in the frame after; then as a tap
//   monkey N [SEED]        N frames of random input (ScriptMonkey), the next command in the
//                          frame after the last; when the game quits by itself (the monkey
//                          pressed back on the menu) the script ends there, finished
//   wait-frames N          N frames run before the next command starts
//   wait-seconds S         frames run until S seconds of unscaled game time have passed
//   screenshot FILE        the frame in which the command is reached; the next command
//                          starts with the following frame
//   log-wait TEXT [S]      frames run until a log line containing TEXT has been written
//                          after the line the previous log-wait matched (from the start of
//                          the script for the first); failing after S seconds of real time
//   quit                   asks the engine to quit
// Commands that need no frame (a log-wait that is already satisfied) run at once, so a
// script reads as a plain sequence.
//
// A failure (no shown object at the path, an object off screen, a screenshot that cannot be
// written, a log-wait that times out) is logged as an error naming the script's line, stops
// the script and asks the engine to quit; failed() is then true.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "app/Script.hpp"
#include "app/ScriptMonkey.hpp"
#include "engine/core/Log.hpp"

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace app {

class ScriptRunner {
 public:
  // Starts reading the debug log at once, so log-wait sees lines written from here on.
  ScriptRunner(eng::Engine& engine, Script script);

  void BeforeFrame();
  void AfterFrame();

  bool finished() const { return next_ >= script_.commands.size() && !failed_; }
  bool failed() const { return failed_; }
  const std::string& error() const { return error_; }
  // The line of the command running now (0 when done).
  int currentLine() const;
  const Script& script() const { return script_; }

  // Where `path` (a scene path to a shown object) is on screen, or none with `reason`.
  static std::optional<glm::vec2> ScreenPointOf(eng::Engine& engine, const std::string& path,
                                                std::string& reason);
  // The same for an object at hand (a shown one, its centre on screen).
  static std::optional<glm::vec2> ScreenPointOfObject(eng::Engine& engine, eng::GameObject& object,
                                                      std::string& reason);
  // A point of the 1080 x 1920 game canvas -> screen pixels of the engine's screen.
  static glm::vec2 CanvasToScreen(const eng::Engine& engine, glm::vec2 canvas);

 private:
  // Runs commands from next_ until one has to wait for a frame.
  void Advance();
  // Starts or continues the current command; true if it is done.
  bool Step(const ScriptCommand& c);
  void Fail(const ScriptCommand& c, const std::string& message);
  void Done() {
    ++next_;
    started_ = false;
  }

  eng::Engine& engine_;
  Script script_;
  eng::LogCapture log_;
  size_t logCursor_ = 0;
  size_t next_ = 0;
  bool started_ = false;  // the current command has begun
  bool failed_ = false;
  std::string error_;
  // State of the current command.
  enum class Release { None, Pointer, Back, Key } release_ = Release::None;
  glm::vec2 releaseAt_{0.0f};
  long long framesLeft_ = 0;
  double until_ = 0;
  std::chrono::steady_clock::time_point deadline_;
  bool screenshotDue_ = false;
  int dragStep_ = 0;
  std::unique_ptr<ScriptMonkey> monkey_;
};

}  // namespace app
