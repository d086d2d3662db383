// wardrobe-town in a browser page: starts the game and hands its frames to the browser's
// animation frames. The page (web/app.js) calls main once the content of the menu is in the file
// system and the stored folders are read back from the browser's storage.
//
// The page's test hooks (window.wardrobe in web/app.js) read the game through the exported
// functions below.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/ScriptRunner.hpp"
#include "app/web/WebApp.hpp"
#include "engine/core/Log.hpp"
#include "engine/web/WebFrameLoop.hpp"

namespace {

std::unique_ptr<app::WebApp> game;  // the page's game, for the page's whole life
std::string reply;                  // the last answer handed to the page

const char* Reply(std::string text) {
  reply = std::move(text);
  return reply.c_str();
}

std::string Quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    if (static_cast<unsigned char>(c) >= 0x20) out += c;
  }
  return out + "\"";
}

}  // namespace

extern "C" {

// The centre of the shown object at a scene path, in game screen pixels (lower-left origin):
// {"x":..,"y":..}, or {"error":"..."}.
EMSCRIPTEN_KEEPALIVE const char* wt_point_of(const char* path) {
  if (!game) return Reply(R"({"error":"the game is not running"})");
  std::string reason;
  const auto p = app::ScriptRunner::ScreenPointOf(game->engine(), path ? path : "", reason);
  if (!p) return Reply("{\"error\":" + Quoted(reason) + "}");
  char buf[96];
  std::snprintf(buf, sizeof buf, "{\"x\":%.2f,\"y\":%.2f}", p->x, p->y);
  return Reply(buf);
}

// The frame steps' cost since the last call: {"frames":..,"meanMs":..,"worstMs":..}.
EMSCRIPTEN_KEEPALIVE const char* wt_stats() {
  if (!game) return Reply(R"({"frames":0,"meanMs":0,"worstMs":0})");
  const app::WebApp::Stats s = game->TakeStats();
  char buf[128];
  std::snprintf(buf, sizeof buf, "{\"frames\":%lld,\"meanMs\":%.3f,\"worstMs\":%.3f}", s.frames, s.meanMs,
                s.worstMs);
  return Reply(buf);
}

}  // extern "C"

int main() {
  game = app::WebApp::Start();
  if (!game) {
    eng::Log::Error("The game could not start (see the lines above)");
    return 1;
  }
  eng::WebFrameLoop::Start([](float dt) { game->Frame(dt); });
  return 0;
}
