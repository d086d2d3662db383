// Script: an input script, one command per line (docs/scripting.md has the reference):
//   tap <scene path>        tap the centre of a shown object
//   tap-point X Y           tap a point of the game canvas (1080 x 1920, origin lower left)
//   drag X1 Y1 X2 Y2 [N]    press at one point of the canvas, move to the other over N frames
//                           (default 10), release there
//   back                    press and release the back key
//   key NAME                press and release a key: SDL's name for it, modifiers joined by
//                           '+', case-insensitive ("key Tab", "key Return", "key ctrl+q");
//                           Escape is the back key
//   wait-frames N           let N frames run
//   wait-seconds S          let S seconds of unscaled game time pass
//   screenshot FILE         write the drawn frame as a PNG
//   log-wait "TEXT" [S]     wait (at most S seconds of real time, default 30) for a log line
//                           containing TEXT
//   monkey N [SEED]         N frames of random taps and back presses (seed default 1)
//   quit                    quit the game
// Arguments are separated by spaces; an argument with spaces is written in double quotes
// (\" and \\ inside quotes). '#' outside quotes starts a comment. Blank lines are skipped.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Input.hpp"

namespace app {

struct ScriptCommand {
  enum class Kind {
    Tap,
    TapPoint,
    Drag,
    Back,
    Key,
    WaitFrames,
    WaitSeconds,
    Screenshot,
    LogWait,
    Monkey,
    Quit
  };
  Kind kind;
  int line = 0;            // 1-based line in the file
  std::string text;        // tap: scene path; screenshot: file; log-wait: the text
  glm::vec2 point{0.0f};   // tap-point; drag: the start
  glm::vec2 point2{0.0f};  // drag: the end
  long long count = 0;     // wait-frames, monkey: frames; drag: frames of movement
  uint64_t seed = 1;       // monkey
  double number = 0;       // wait-seconds; log-wait: timeout in seconds
  eng::KeyPress key;       // key
};

struct Script {
  std::string name;  // file name used in messages
  std::vector<ScriptCommand> commands;

  // Parses a whole script. On the first bad line: none, and `error` = "NAME:LINE: reason".
  static std::optional<Script> Parse(const std::string& text, const std::string& name, std::string& error);
  // Reads and parses a script file; a folder, an unreadable file or one over kMaxScriptBytes is an
  // error.
  static std::optional<Script> Load(const std::string& file, std::string& error);
};

inline constexpr double kDefaultLogWaitSeconds = 30.0;
// Longest drag, in frames.
inline constexpr long long kMaxDragFrames = 600;
// Longest wait-seconds or log-wait timeout: a day.
inline constexpr double kMaxScriptSeconds = 86400.0;
// Larger script files are refused before they are read.
inline constexpr std::uintmax_t kMaxScriptBytes = 16u << 20;

}  // namespace app
