// The debug log: plain text lines at info or warning level, written through spdlog.
// Lines go to stderr (unless silenced), to an optional log file, and to any capture
// a test attaches, so tests can read exactly what the game wrote.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// Collects every line written while it is attached. Thread-safe.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogLine> Lines() const;
  std::vector<std::string> Texts() const;
  // True if some line equals `text` exactly.
  bool Contains(std::string_view text) const;
  // Number of lines that equal `text` exactly.
  int Count(std::string_view text) const;
  void Clear();

  void Add(LogLevel level, std::string text);

 private:
  mutable std::mutex mutex_;
  std::vector<LogLine> lines_;
};

namespace Log {
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

// Adds a file sink (appends). Returns false and logs a warning if it cannot be opened.
bool OpenFile(const std::string& path);
// Turns the console (stderr) sink on or off; tests turn it off to keep output quiet.
void SetConsole(bool on);
}  // namespace Log

}  // namespace eng
