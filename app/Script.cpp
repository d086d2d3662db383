/*
 * Reads an input script into a list of checked commands, without running any of them. Load brings
 * in the file within a size limit and passes its text to Parse, which takes it line by line:
 * Tokenize splits a line into arguments and ParseCommand turns them into one command. The first
 * mistake drops the whole script and gives a message with name, line number and reason, so a
 * script is either complete or absent.
 */
#include "app/Script.hpp"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

namespace app {

namespace {

// Splits a line into arguments; false (with a reason) on an unterminated quote.
bool Tokenize(const std::string& line, std::vector<std::string>& out, std::string& reason) {
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    // Counting the carriage return as a blank lets files with Windows line ends parse the same
    // way.
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    // A # starts a comment only where an argument would begin: in tap a#b the argument is "a#b",
    // and inside quotes it is plain text too.
    if (c == '#') break;
    std::string tok;
    if (c == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        // Inside quotes a backslash escapes only a quote or another backslash; before any other
        // character it is kept, so "a\n" yields a, backslash, n.
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
          tok += line[i + 1];
          i += 2;
        } else if (line[i] == '"') {
          closed = true;
          ++i;
          break;
        } else {
          tok += line[i++];
        }
      }
      if (!closed) {
        reason = "missing closing quote";
        return false;
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') tok += line[i++];
    }
    // Quotes can yield an empty argument, which is kept. A closing quote also ends the argument
    // without a blank, so "a"b gives two: a and b.
    out.push_back(std::move(tok));
  }
  return true;
}

bool ToDouble(const std::string& s, double& v) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole text must be used up, so "5px" fails, and isfinite refuses the "inf" and "nan" that
  // from_chars accepts.
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(v);
}

// A point of the canvas; far outside it (a million pixels) is a mistake, not a tap.
bool ToCoordinate(const std::string& s, float& v) {
  double d = 0;
  if (!ToDouble(s, d) || d < -1e6 || d > 1e6) return false;
  v = static_cast<float>(d);
  return true;
}

// Seconds from 0 (or above it, when `above` is set) to kMaxScriptSeconds.
bool ToSeconds(const std::string& s, double& v, bool above) {
  // v may be written even when the result is false; the callers then return an error and the
  // command is dropped.
  return ToDouble(s, v) && (above ? v > 0 : v >= 0) && v <= kMaxScriptSeconds;
}

// A whole number of plain digits (no sign) that fits T.
template <class T>
bool ToWhole(const std::string& s, T& v) {
  // from_chars would take "-1" for a signed T, so the first character must be a digit. Later
  // characters need no such test: "12a" stops before the end and fails below.
  if (s.empty() || s[0] < '0' || s[0] > '9') return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size();
}

bool ToCount(const std::string& s, long long& v) {
  return ToWhole(s, v);
}

// "<what> must be a whole number from 0 to <the largest T>".
template <class T>
std::string WholeRange(const std::string& what) {
  return what + " must be a whole number from 0 to " + std::to_string(std::numeric_limits<T>::max());
}

// The cast drops the fraction, since to_string would print a double with six decimals.
const std::string kSecondsLimit = std::to_string(static_cast<long long>(kMaxScriptSeconds));

// One command from its arguments; an empty string on success, else the reason.
std::string ParseCommand(const std::vector<std::string>& a, ScriptCommand& c) {
  using K = ScriptCommand::Kind;
  // Needs at least one argument; Parse skips lines that have none.
  const std::string& name = a[0];
  // Counts the arguments after the command name and returns the usage text when the count is
  // outside min to max, else an empty string. Each branch calls it before it reads a[1] or beyond.
  auto arity = [&](size_t min, size_t max, const char* usage) -> std::string {
    if (a.size() - 1 < min || a.size() - 1 > max) return "usage: " + std::string(usage);
    return "";
  };
  std::string e;
  if (name == "tap") {
    if (!(e = arity(1, 1, "tap <scene path>")).empty()) return e;
    c.kind = K::Tap;
    c.text = a[1];
  } else if (name == "tap-point") {
    if (!(e = arity(2, 2, "tap-point X Y")).empty()) return e;
    if (!ToCoordinate(a[1], c.point.x) || !ToCoordinate(a[2], c.point.y))
      return "tap-point: X and Y must be numbers of canvas pixels";
    c.kind = K::TapPoint;
  } else if (name == "drag") {
    if (!(e = arity(4, 5, "drag X1 Y1 X2 Y2 [FRAMES]")).empty()) return e;
    if (!ToCoordinate(a[1], c.point.x) || !ToCoordinate(a[2], c.point.y) || !ToCoordinate(a[3], c.point2.x) ||
        !ToCoordinate(a[4], c.point2.y))
      return "drag: X1 Y1 X2 Y2 must be numbers of canvas pixels";
    c.kind = K::Drag;
    // Ten frames unless a fifth argument says otherwise: drag 0 0 100 0 5 makes a.size() 6, name
    // included, and sets the count to 5.
    c.count = 10;
    if (a.size() == 6 && (!ToCount(a[5], c.count) || c.count < 1 || c.count > kMaxDragFrames))
      return "drag: FRAMES must be a whole number from 1 to " + std::to_string(kMaxDragFrames);
  } else if (name == "monkey") {
    if (!(e = arity(1, 2, "monkey FRAMES [SEED]")).empty()) return e;
    if (!ToCount(a[1], c.count)) return WholeRange<long long>("monkey: FRAMES");
    c.kind = K::Monkey;
    // Without a SEED the command keeps the seed it was constructed with.
    if (a.size() == 3 && !ToWhole(a[2], c.seed)) return WholeRange<uint64_t>("monkey: SEED");
  } else if (name == "back") {
    if (!(e = arity(0, 0, "back")).empty()) return e;
    c.kind = K::Back;
  } else if (name == "key") {
    if (!(e = arity(1, 1, "key NAME (as Tab, Return, ctrl+q)")).empty()) return e;
    // The key name is resolved while the script loads, so a misspelt one is reported before the
    // game starts and not in the middle of a run.
    const auto press = eng::ParseKeyChord(a[1]);
    if (!press) return "key: unknown key '" + a[1] + "' (names as SDL spells them, modifiers joined by '+')";
    c.kind = K::Key;
    c.key = *press;
  } else if (name == "wait-frames") {
    if (!(e = arity(1, 1, "wait-frames N")).empty()) return e;
    if (!ToCount(a[1], c.count)) return WholeRange<long long>("wait-frames: N");
    c.kind = K::WaitFrames;
  } else if (name == "wait-seconds") {
    if (!(e = arity(1, 1, "wait-seconds S")).empty()) return e;
    if (!ToSeconds(a[1], c.number, false))
      return "wait-seconds: S must be a number of seconds from 0 to " + kSecondsLimit;
    c.kind = K::WaitSeconds;
  } else if (name == "screenshot") {
    if (!(e = arity(1, 1, "screenshot FILE")).empty()) return e;
    c.kind = K::Screenshot;
    c.text = a[1];
  } else if (name == "log-wait") {
    if (!(e = arity(1, 2, "log-wait \"TEXT\" [timeout-seconds]")).empty()) return e;
    if (a[1].empty()) return "log-wait: the text must not be empty";
    c.kind = K::LogWait;
    c.text = a[1];
    c.number = kDefaultLogWaitSeconds;
    if (a.size() == 3 && !ToSeconds(a[2], c.number, true))
      return "log-wait: the timeout must be a number of seconds above 0 and at most " + kSecondsLimit;
  } else if (name == "quit") {
    if (!(e = arity(0, 0, "quit")).empty()) return e;
    c.kind = K::Quit;
  } else {
    return "unknown command '" + name + "'";
  }
  return "";
}

}  // namespace

std::optional<Script> Script::Parse(const std::string& text, const std::string& name, std::string& error) {
  Script s;
  s.name = name;
  std::istringstream in(text);
  std::string line;
  // Blank and comment lines are counted too, so the numbers in messages match those in an editor.
  for (int number = 1; std::getline(in, line); ++number) {
    std::vector<std::string> args;
    std::string reason;
    if (!Tokenize(line, args, reason)) {
      error = name + ":" + std::to_string(number) + ": " + reason;
      return std::nullopt;
    }
    if (args.empty()) continue;
    // Quit is only a starting value: each branch of ParseCommand that succeeds sets the kind
    // itself.
    ScriptCommand c{ScriptCommand::Kind::Quit};
    c.line = number;
    if (std::string why = ParseCommand(args, c); !why.empty()) {
      error = name + ":" + std::to_string(number) + ": " + why;
      return std::nullopt;
    }
    s.commands.push_back(std::move(c));
  }
  return s;
}

std::optional<Script> Script::Load(const std::string& file, std::string& error) {
  std::error_code ec;
  // Tested first because on some systems a folder can be opened like a file and fails only on
  // reading. A path that does not exist gives false here and is reported by the open below.
  if (std::filesystem::is_directory(file, ec)) {
    error = file + ": is a folder, not a script";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file + ": cannot read the script";
    return std::nullopt;
  }
  // Read at most one byte more than allowed, so that an endless file (/dev/zero) stops at once.
  std::string text(kMaxScriptBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A script shorter than the buffer ends the read with the fail and end-of-file bits set, which
  // is normal. Only the bad bit means a real read error.
  if (in.bad()) {
    error = file + ": cannot read the script";
    return std::nullopt;
  }
  // Cuts off the unused zero bytes, which would otherwise be parsed as script text. A file of
  // exactly kMaxScriptBytes passes; the one extra byte shows that a file is larger.
  text.resize(static_cast<size_t>(in.gcount()));
  if (text.size() > kMaxScriptBytes) {
    error = file + ": the script is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MB";
    return std::nullopt;
  }
  // The file path serves as the script's name, so messages from Parse begin with it.
  return Parse(text, file, error);
}

}  // namespace app
