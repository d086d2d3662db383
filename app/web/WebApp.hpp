// WebApp: the game in a browser page. It runs on the same GameRuntime as the desktop (settings
// store, engine, scenes, model, simulated ads), with the browser's backends: frames drawn by the
// software device onto the page's canvas (WebCanvas), the page's input (WebInput), sound through
// Web Audio, and the browser's share, download and tab opening for the platform services.
//
// Folders in the page's file system (web/app.js makes them before the game starts): /content
// (the game's content, fetched per scene), /data and /cache (kept in the browser's storage), and
// /pictures. A scene is loaded once the page says its content is there; until then the running
// scene goes on and the page shows its progress.
//
// One frame per animation frame: the page's canvas size (the letterboxed game screen in device
// pixels) is read, the input since the last frame handed over, the shared frame step run, and
// what changed copied onto the canvas.
#pragma once

#include <memory>

#include "app/GameRuntime.hpp"
#include "engine/core/FrameStep.hpp"
#include "engine/render/SoftwareDrawDevice.hpp"
#include "engine/web/WebCanvas.hpp"
#include "engine/web/WebInput.hpp"

namespace app {

class WebApp {
 public:
  // Null, with the reason in the log, when the game cannot run (no content).
  static std::unique_ptr<WebApp> Start();
  ~WebApp();

  void Frame(float dt);
  eng::Engine& engine() { return runtime_->engine(); }
  const eng::WebCanvas& canvas() const { return *canvas_; }

  // The frame steps' cost since the last call (for the page's figures).
  struct Stats {
    long long frames = 0;
    double meanMs = 0, worstMs = 0;
  };
  Stats TakeStats();

 private:
  WebApp();
  void FitScreen();

  std::unique_ptr<GameRuntime> runtime_;
  std::unique_ptr<eng::SoftwareDrawDevice> device_;
  std::unique_ptr<eng::FrameStep> step_;
  std::unique_ptr<eng::WebCanvas> canvas_;  // shows the runtime's engine
  eng::WebInput input_;
  bool quitReported_ = false;
  long long statFrames_ = 0;
  double statTotalMs_ = 0, statWorstMs_ = 0;
};

}  // namespace app
