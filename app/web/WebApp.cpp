#include "app/web/WebApp.hpp"

#include <emscripten/emscripten.h>

#include "engine/core/AppInfo.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/DrawSystem.hpp"
#include "engine/scene_io/EngineTypes.hpp"
#include "engine/storage/SettingsStore.hpp"
#include "engine/web/WebFrameLoop.hpp"
#include "game/GameTypes.hpp"
#include "game/SceneTable.hpp"
#include "platform/files/LeftoverWrites.hpp"

extern "C" {
// web/lib/page.js
int wt_page_scene_ready(const char* scene);
void wt_page_first_frame();
void wt_page_quit();
}

namespace app {

namespace {

const std::filesystem::path kContentRoot = "/content";

}  // namespace

WebApp::WebApp() = default;

std::unique_ptr<WebApp> WebApp::Start() {
  eng::RegisterEngineTypes();
  game::RegisterGameTypes();
  eng::AppInfo::SetDataDir("/data");
  eng::AppInfo::SetCacheDir("/cache");
  eng::AppInfo::SetPicturesDir("/pictures");
  if (!GameRuntime::ContentPresent(kContentRoot)) return nullptr;
  // The page holds the data folder for this tab before it starts the game (web/app.js); what a
  // closed tab left half-written goes.
  platform::RemoveLeftoverWrites();

  std::unique_ptr<WebApp> app(new WebApp());
  // The browser's device services: app/web/WebServices.cpp.
  app->runtime_ = std::make_unique<GameRuntime>(kContentRoot, std::nullopt, ServiceOptions{});
  eng::Engine& engine = app->engine();
  app->canvas_ = std::make_unique<eng::WebCanvas>(engine);
  // A scene is loaded once its content has arrived; meanwhile the page shows how far it is.
  engine.SetSceneReadiness([](int number) {
    const game::SceneEntry* scene = game::SceneTable::Find(number);
    return !scene || wt_page_scene_ready(std::string(scene->name).c_str()) != 0;
  });
  app->FitScreen();
  eng::DrawSystem& draw = engine.Service<eng::DrawSystem>();
  // The start scene is built at the end of a frame that draws nothing, so that the first frame
  // shows it.
  draw.SetDevice(nullptr);
  game::LoadScene(engine, "menu");
  engine.Step(0.0f);
  draw.SetDevice(app->device_.get());

  app->step_ = std::make_unique<eng::FrameStep>(engine);
  app->step_->SetBeforeFrame([a = app.get()] {
    a->FitScreen();
    a->input_.Drain(a->engine());
  });
  // A frame that changed nothing is not copied to the canvas; after a few such frames, while
  // nothing timed is under way, the page's loop rests until input comes or 0.1 s has passed.
  app->step_->SetChangeCheck([a = app.get()] { return a->device_->HasUnshownDamage(); });
  eng::WebFrameLoop::SetRestCheck([a = app.get()] { return a->step_->settled() && !a->runtime_->Busy(); });
  app->step_->SetPresent([a = app.get()] {
    a->canvas_->Present(*a->device_);
    if (a->step_->framesRun() == 0) wt_page_first_frame();
  });
  return app;
}

WebApp::~WebApp() {
  if (runtime_) runtime_->engine().Service<eng::DrawSystem>().SetDevice(nullptr);
  runtime_.reset();
}

void WebApp::FitScreen() {
  const glm::ivec2 size = canvas_->Size();
  eng::Engine& engine = runtime_->engine();
  if (device_ && engine.screen().width == size.x && engine.screen().height == size.y) return;
  engine.SetScreenSize(size.x, size.y);
  input_.SetScreenHeight(size.y);
  if (!device_) {
    device_ = std::make_unique<eng::SoftwareDrawDevice>(size.x, size.y);
    device_->SetThreads(1);  // a page without cross-origin isolation has no threads
  }
}

void WebApp::Frame(float dt) {
  if (quitReported_) return;
  const double start = emscripten_get_now();
  step_->Run(dt);
  const double ms = emscripten_get_now() - start;
  ++statFrames_;
  statTotalMs_ += ms;
  statWorstMs_ = std::max(statWorstMs_, ms);
  // Back on the main menu leaves the game: the page goes back where the player came from.
  if (engine().quitRequested()) {
    quitReported_ = true;
    runtime_->store().Commit();
    eng::Log::Info("Stopped after " + std::to_string(step_->framesRun()) + " frames");
    wt_page_quit();
  }
}

WebApp::Stats WebApp::TakeStats() {
  Stats s{statFrames_, statFrames_ ? statTotalMs_ / double(statFrames_) : 0.0, statWorstMs_};
  statFrames_ = 0;
  statTotalMs_ = statWorstMs_ = 0;
  return s;
}

}  // namespace app
