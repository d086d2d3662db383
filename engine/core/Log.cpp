/*
 * Sends each message through one path: the level functions call Write, which escapes the text,
 * then passes it under the shared state's lock to the spdlog logger and to each attached capture.
 * Captures join the shared list on construction and leave it on destruction. Two locks are
 * involved, taken in one order: the state mutex first, then a capture's own inside Add. Code that
 * holds a capture's mutex must therefore not log.
 */
#include "engine/core/Log.hpp"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace eng {
namespace {

struct LogState {
  std::mutex mutex;
  std::shared_ptr<spdlog::logger> logger;
  std::shared_ptr<spdlog::sinks::sink> console;
  std::vector<LogCapture*> captures;

  LogState() {
    console = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    logger = std::make_shared<spdlog::logger>("game", spdlog::sinks_init_list{console});
    logger->set_pattern("[%L] %v");
    logger->set_level(spdlog::level::info);
    // The flush level equals the lowest level logged, so each line reaches its sinks at once
    // instead of waiting in a buffer if the program crashes.
    logger->flush_on(spdlog::level::info);
  }
};

// Built on first use, so logging also works during static initialisation; C++ makes this
// construction thread-safe.
LogState& State() {
  static LogState state;
  return state;
}

// One line of plain text: control bytes (NUL, newlines, escape sequences), which may come from
// content files, are written as \xNN so that they can neither cut nor forge log lines.
std::string Escaped(std::string_view raw) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(raw.size());
  for (const char ch : raw) {
    // Where char is signed, a UTF-8 byte such as 0xc3 would be negative and pass the < 0x20 test;
    // the cast leaves it unescaped.
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7f) {
      out += "\\x";
      // High half first: a newline, 0x0a, gives digits 0 and 10, so it is written as \x0a.
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += ch;
    }
  }
  return out;
}

void Write(LogLevel level, std::string_view raw) {
  const std::string text = Escaped(raw);
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  switch (level) {
    case LogLevel::Info:
      // The text goes in as an argument, not as the format, so braces in it are printed as they
      // are.
      s.logger->info("{}", text);
      break;
    case LogLevel::Warning:
      s.logger->warn("{}", text);
      break;
    case LogLevel::Error:
      s.logger->error("{}", text);
      break;
  }
  // Captures receive the escaped text without the level prefix, so Contains and Count must be
  // given that form.
  for (LogCapture* c : s.captures) c->Add(level, text);
}

}  // namespace

LogCapture::LogCapture() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.captures.push_back(this);
}

// Taking the state lock waits for a Write in progress; after the erase no later Write can reach
// this object.
LogCapture::~LogCapture() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  std::erase(s.captures, this);
}

void LogCapture::Add(LogLevel level, std::string text) {
  std::lock_guard lock(mutex_);
  lines_.push_back({level, std::move(text)});
}

std::vector<LogLine> LogCapture::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

std::vector<std::string> LogCapture::Texts() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  out.reserve(lines_.size());
  for (const auto& l : lines_) out.push_back(l.text);
  return out;
}

bool LogCapture::Contains(std::string_view text) const {
  return Count(text) > 0;
}

int LogCapture::Count(std::string_view text) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(
      std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text == text; }));
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

namespace Log {

void Info(std::string_view text) {
  Write(LogLevel::Info, text);
}
void Warning(std::string_view text) {
  Write(LogLevel::Warning, text);
}
void Error(std::string_view text) {
  Write(LogLevel::Error, text);
}

bool OpenFile(const std::string& path) {
  std::shared_ptr<spdlog::sinks::basic_file_sink_mt> sink;
  try {
    // Opened before the state lock is taken, because the failure path calls Warning, which locks
    // the same non-recursive mutex.
    sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, false);
  } catch (const spdlog::spdlog_ex& e) {
    Warning("Cannot open log file " + path + ": " + e.what());
    return false;
  }
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // The logger's set_pattern reached only the sinks it had then, so a new sink needs the pattern
  // itself.
  sink->set_pattern("[%L] %v");
  s.logger->sinks().push_back(sink);
  return true;
}

void SetConsole(bool on) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  auto& sinks = s.logger->sinks();
  // Removing first keeps repeated calls with true from adding the console twice and doubling its
  // lines.
  std::erase(sinks, s.console);
  if (on) sinks.insert(sinks.begin(), s.console);
}

}  // namespace Log
}  // namespace eng
