/*
 * Plays a parsed script one command at a time, with next_ as the position and started_ telling a
 * command's first step from its later ones. BeforeFrame either spends the frame on letting go of
 * the last press or steps commands until one needs a frame to run. AfterFrame finishes what needs
 * the drawn picture, and also notices when the monkey has made the game quit. Done() moves to the
 * next command, while Fail() leaves the position where it is and stops the script for good.
 */
#include "app/ScriptRunner.hpp"

#include <filesystem>
#include <system_error>

#include "engine/assets/ImageCodec.hpp"
#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawSystem.hpp"
#include "engine/render/Letterbox.hpp"
#include "engine/ui/Canvas.hpp"

namespace app {

using Kind = ScriptCommand::Kind;

ScriptRunner::ScriptRunner(eng::Engine& engine, Script script)
    : engine_(engine), script_(std::move(script)) {}

int ScriptRunner::currentLine() const {
  return next_ < script_.commands.size() ? script_.commands[next_].line : 0;
}

// Each axis is scaled by itself, so on a screen 720 pixels wide canvas x 540 becomes 540 * 720 /
// 1080 = 360.
glm::vec2 ScriptRunner::CanvasToScreen(const eng::Engine& engine, glm::vec2 canvas) {
  const eng::ScreenInfo& s = engine.screen();
  return {canvas.x * float(s.width) / float(eng::kCanvasWidth),
          canvas.y * float(s.height) / float(eng::kCanvasHeight)};
}

std::optional<glm::vec2> ScriptRunner::ScreenPointOf(eng::Engine& engine, const std::string& path,
                                                     std::string& reason) {
  eng::GameObject* g = engine.Find(path, true);
  if (!g || g->IsDestroyPending() || g->IsDestroyed()) {
    reason = "no object at scene path '" + path + "'";
    return std::nullopt;
  }
  return ScreenPointOfObject(engine, *g, reason);
}

std::optional<glm::vec2> ScriptRunner::ScreenPointOfObject(eng::Engine& engine, eng::GameObject& object,
                                                           std::string& reason) {
  eng::GameObject* g = &object;
  const std::string path = g->Path();
  if (!g->activeInHierarchy()) {
    reason = "the object at '" + path + "' is hidden";
    return std::nullopt;
  }
  glm::vec2 p;
  // A canvas object is aimed at by the centre of its rectangle, wherever its pivot lies; anything
  // else by its position seen through the main camera.
  if (g->transform().isRect() && eng::Canvas::RootCanvasOf(*g)) {
    p = g->transform().worldRect().center();  // canvas units are screen pixels
  } else if (eng::Camera* cam = eng::Camera::main(engine)) {
    p = glm::vec2(cam->WorldToScreenPoint(g->transform().position()));
  } else {
    reason = "no camera shows the world object '" + path + "'";
    return std::nullopt;
  }
  const eng::ScreenInfo& s = engine.screen();
  // The upper edges are exclusive: on a screen 1080 wide, x = 1079.5 passes and x = 1080 is off
  // screen.
  if (p.x < 0 || p.y < 0 || p.x >= float(s.width) || p.y >= float(s.height)) {
    reason = "the object at '" + path + "' is off screen (" + std::to_string(int(p.x)) + ", " +
             std::to_string(int(p.y)) + ")";
    return std::nullopt;
  }
  return p;
}

// next_ is not advanced, so currentLine() keeps naming the failed command and finished() stays
// false.
void ScriptRunner::Fail(const ScriptCommand& c, const std::string& message) {
  failed_ = true;
  error_ = script_.name + ":" + std::to_string(c.line) + ": " + message;
  eng::Log::Error("Script " + error_);
  engine_.Quit();
}

void ScriptRunner::BeforeFrame() {
  if (failed_) return;
  // A pending release takes precedence over stepping. The command that pressed counts as done only
  // here, which is why its Step() returned false.
  if (release_ != Release::None) {
    if (release_ == Release::Pointer)
      engine_.input().PushPointer(eng::PointerEvent::Type::Up, releaseAt_);
    else if (release_ == Release::Back)
      engine_.input().ReleaseBack();
    // A key acts as it goes down: its release is only the frame it takes.
    release_ = Release::None;
    Done();
    // The next command starts in the frame after the release.
    return;
  }
  Advance();
}

void ScriptRunner::AfterFrame() {
  // Moving next_ to the end makes finished() true and drops the commands after the monkey. This
  // must come before the screenshot part, which would index the list with next_.
  if (monkey_ && engine_.quitRequested()) {
    // The monkey pressed what quits the game (the back key on the menu): a normal end of its run.
    eng::Log::Info("Script: monkey ran " + std::to_string(monkey_->framesRun()) + " frames; the game quit");
    monkey_.reset();
    next_ = script_.commands.size();
    started_ = false;
    return;
  }
  if (failed_ || !screenshotDue_ || next_ >= script_.commands.size()) return;
  // Cleared before the capture, so each request is tried once, whether it works or fails.
  screenshotDue_ = false;
  const ScriptCommand& c = script_.commands[next_];
  eng::DrawSystem* ds = engine_.FindService<eng::DrawSystem>();
  std::shared_ptr<eng::Texture> frame = ds && ds->device() ? ds->device()->CaptureFrame() : nullptr;
  if (!frame || frame->empty()) return Fail(c, "screenshot: no drawn frame to capture");
  const std::filesystem::path file(c.text);
  std::error_code ec;
  // The overload with an error code does not throw; a folder that could not be made shows up as a
  // failed write below.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (!eng::WritePngFile(file, *frame)) return Fail(c, "screenshot: could not write " + c.text);
  eng::Log::Info("Script: screenshot " + c.text + " written (" + std::to_string(frame->width()) + "x" +
                 std::to_string(frame->height()) + ")");
  Done();
}

void ScriptRunner::Advance() {
  // Commands that complete without a frame follow each other within one call. A failing Step()
  // also returns false, which ends the loop without Done().
  while (!failed_ && next_ < script_.commands.size()) {
    if (!Step(script_.commands[next_])) return;
    Done();
  }
}

bool ScriptRunner::Step(const ScriptCommand& c) {
  const bool first = !started_;
  started_ = true;
  switch (c.kind) {
    case Kind::Tap:
    case Kind::TapPoint: {
      glm::vec2 p;
      if (c.kind == Kind::Tap) {
        std::string reason;
        auto found = ScreenPointOf(engine_, c.text, reason);
        if (!found) {
          Fail(c, "tap: " + reason);
          return false;
        }
        p = *found;
      } else {
        p = CanvasToScreen(engine_, c.point);
      }
      engine_.input().PushPointer(eng::PointerEvent::Type::Down, p);
      release_ = Release::Pointer;
      releaseAt_ = p;
      return false;
    }
    // With N = 10 the first call presses, the next ten move with t = 0.1 to 1.0, and the call
    // after those releases. Setting release_ on the last move is what keeps Step() from being
    // called again for this drag.
    case Kind::Drag: {
      // Down at the start, then one move a frame along the line, the last one at the end.
      if (first) {
        dragStep_ = 0;
        engine_.input().PushPointer(eng::PointerEvent::Type::Down, CanvasToScreen(engine_, c.point));
        return false;
      }
      ++dragStep_;
      const float t = float(dragStep_) / float(c.count);
      const glm::vec2 p = CanvasToScreen(engine_, c.point + (c.point2 - c.point) * t);
      engine_.input().PushPointer(eng::PointerEvent::Type::Move, p);
      if (dragStep_ >= c.count) {
        release_ = Release::Pointer;
        releaseAt_ = p;
      }
      return false;
    }
    case Kind::Monkey: {
      if (first) monkey_ = std::make_unique<ScriptMonkey>(engine_, c.count, c.seed);
      std::string failure;
      // False means either finished or broken, and only the failure text tells which. On a normal
      // end the next command starts in this same call, right after the monkey's last release was
      // pushed.
      if (monkey_->BeforeFrame(failure)) return false;
      const long long ran = monkey_->framesRun();
      // Dropped before Fail() asks the engine to quit; with monkey_ still set, AfterFrame would
      // take that quit for a normal end of the run.
      monkey_.reset();
      if (!failure.empty()) {
        Fail(c, failure);
        return false;
      }
      eng::Log::Info("Script: monkey ran " + std::to_string(ran) + " frames");
      return true;
    }
    case Kind::Back:
      engine_.input().PressBack();
      release_ = Release::Back;
      return false;
    case Kind::Key:
      // Only a bare Escape is the back key; with a modifier it goes through as an ordinary key
      // press.
      if (c.key.key == eng::Key::Escape && c.key.mods == eng::kModNone) {
        engine_.input().PressBack();
        release_ = Release::Back;
      } else {
        engine_.input().PushKey(c.key);
        release_ = Release::Key;
      }
      return false;
    case Kind::WaitFrames:
      if (first) framesLeft_ = c.count;
      // For a count of 3, three calls return false and let a frame run, and the fourth lets the
      // next command start. A count of 0 takes no frame.
      if (framesLeft_ <= 0) return true;
      --framesLeft_;
      return false;
    case Kind::WaitSeconds:
      if (first) until_ = engine_.time().unscaledTime + c.number;
      // A little slack so that a whole number of fixed frames reaches the time exactly.
      return engine_.time().unscaledTime + 1e-6 >= until_;
    case Kind::Screenshot:
      screenshotDue_ = true;
      return false;  // AfterFrame finishes it
    case Kind::LogWait: {
      if (first)
        deadline_ = std::chrono::steady_clock::now() +
                    std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                        std::chrono::duration<double>(c.number));
      const std::vector<std::string> lines = log_.Texts();
      // The search starts after the last match, so two waits for the same text need two lines, and
      // a line logged before this command began can satisfy it. The cursor is an index into the
      // captured lines, so log_ must not be cleared between waits.
      for (size_t i = logCursor_; i < lines.size(); ++i) {
        if (lines[i].find(c.text) != std::string::npos) {
          logCursor_ = i + 1;
          return true;
        }
      }
      // Tested after the search, so a matching line still counts when the deadline has just
      // passed.
      if (std::chrono::steady_clock::now() >= deadline_) {
        Fail(c,
             "log-wait: no log line containing \"" + c.text + "\" within " + std::to_string(c.number) + " s");
      }
      return false;
    }
    case Kind::Quit:
      engine_.Quit();
      // Quit as the second of five commands sets next_ to 4, and Done() makes it 5, which is
      // finished.
      next_ = script_.commands.size() - 1;  // nothing after quit runs; Done() moves past the end
      return true;
  }
  return true;
}

}  // namespace app
