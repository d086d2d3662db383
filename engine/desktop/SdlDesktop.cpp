/*
 * Brings the desktop up in two stages: Open makes the window beside optional start-up work, then
 * the constructor connects it to the engine. ApplyGeometry passes one set of window measurements
 * to the draw device, the input mapping and the engine, so that drawing and pointer positions
 * agree on the same viewport.
 */
#include "engine/desktop/SdlDesktop.hpp"

#include <SDL.h>

#include <future>
#include <system_error>

#include "engine/core/Engine.hpp"
#include "engine/render/DrawSystem.hpp"

namespace eng {

std::unique_ptr<SdlDesktop> SdlDesktop::Open(Engine& engine, const WindowOptions& options, std::string& error,
                                             const std::function<void(std::stop_token)>& meanwhile) {
  std::stop_source windowOpen;
  std::future<void> beside;
  if (meanwhile) {
    try {
      beside = std::async(std::launch::async, meanwhile, windowOpen.get_token());
    } catch (const std::system_error&) {
      meanwhile(windowOpen.get_token());  // no thread to spare: one after the other
    }
  }
  auto window = SdlWindow::Open(options, error);
  windowOpen.request_stop();
  // Waits for the work and rethrows its exception, even if the window failed; only after this may
  // the constructor touch the engine.
  if (beside.valid()) beside.get();
  if (!window) return nullptr;
  return std::unique_ptr<SdlDesktop>(new SdlDesktop(engine, std::move(window)));
}

SdlDesktop::SdlDesktop(Engine& engine, std::unique_ptr<SdlWindow> window)
    : engine_(engine),
      window_(std::move(window)),
      device_(std::make_unique<SdlDrawDevice>(window_->renderer())) {
  ApplyGeometry();
  engine_.Service<DrawSystem>().SetDevice(device_.get());
}

SdlDesktop::~SdlDesktop() {
  // A different device installed in the meantime is left in place.
  if (DrawSystem* ds = engine_.FindService<DrawSystem>(); ds && ds->device() == device_.get())
    ds->SetDevice(nullptr);
}

void SdlDesktop::ApplyGeometry() {
  const WindowGeometry& g = window_->geometry();
  device_->SetViewport(g.viewport);
  input_.SetGeometry(g.windowW, g.windowH, g.drawableW, g.drawableH, g.viewport);
  engine_.SetScreenSize(g.viewport.width, g.viewport.height);
}

void SdlDesktop::PollEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (window_->HandleEvent(e)) {
      // Applied at once, so that later events in this loop are mapped with the new geometry.
      ApplyGeometry();
      continue;
    }
    input_.Handle(e, engine_);
  }
}

}  // namespace eng
