#include "engine/desktop/SdlDesktop.hpp"

#include <SDL.h>

#include <future>
#include <system_error>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/DrawSystem.hpp"
#include "engine/render/ScreenShape.hpp"

namespace eng {

std::unique_ptr<SdlDesktop> SdlDesktop::Open(Engine& engine, const WindowOptions& options, std::string& error,
                                             const std::function<void(std::stop_token)>& meanwhile,
                                             std::unique_ptr<SoftwareDrawDevice> device) {
  std::stop_source windowOpen;
  std::future<void> beside;
  if (meanwhile) {
    try {
      beside = std::async(std::launch::async, meanwhile, windowOpen.get_token());
    } catch (const std::system_error&) {
      meanwhile(windowOpen.get_token());  // no thread to spare: one after the other
    }
  }
  // The window draws nothing itself: the presenter chosen for it shows the game's frames.
  WindowOptions bare = options;
  bare.renderer = false;
  auto window = SdlWindow::Open(bare, error);
  std::unique_ptr<WindowPresenter> presenter;
  std::string why;
  if (window) {
    presenter = ChoosePresenter(window->window(), options.vsync, why);
    window->RefreshGeometry();  // a renderer may have remade the window
  }
  windowOpen.request_stop();
  if (beside.valid()) beside.get();
  if (!window) return nullptr;
  // Logged once the work beside is done: the engine (and what reads the log) is this thread's again.
  Log::Info("Window frames shown through the " + presenter->name() + ": " + why);
  return std::unique_ptr<SdlDesktop>(
      new SdlDesktop(engine, std::move(window), std::move(presenter), std::move(device)));
}

SdlDesktop::SdlDesktop(Engine& engine, std::unique_ptr<SdlWindow> window,
                       std::unique_ptr<WindowPresenter> presenter, std::unique_ptr<SoftwareDrawDevice> device)
    : engine_(engine),
      window_(std::move(window)),
      presenter_(std::move(presenter)),
      device_(device ? std::move(device)
                     : std::make_unique<SoftwareDrawDevice>(window_->geometry().viewport.width,
                                                            window_->geometry().viewport.height)) {
  shapeVersion_ = engine_.Service<ScreenShape>().version() + 1;  // laid out below whatever it is
  FollowShape();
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
  input_.SetGeometry(g.windowW, g.windowH, g.drawableW, g.drawableH, g.viewport);
  engine_.SetScreenSize(g.viewport.width, g.viewport.height);
}

bool SdlDesktop::FollowShape() {
  const ScreenShape& shape = engine_.Service<ScreenShape>();
  if (shape.version() == shapeVersion_) return false;
  shapeVersion_ = shape.version();
  return window_->SetScreenFill(shape.fill());
}

bool SdlDesktop::ShapePending() const {
  const ScreenShape* shape = engine_.FindService<ScreenShape>();
  return shape && shape->version() != shapeVersion_;
}

void SdlDesktop::PollEvents() {
  // The shape the last frame asked for first: this frame's input is mapped into its screen.
  if (FollowShape()) ApplyGeometry();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // The window system lost what was shown (uncovered, restored): show the next frame whole.
    if (e.type == SDL_WINDOWEVENT &&
        (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_RESTORED ||
         e.window.event == SDL_WINDOWEVENT_SHOWN))
      presenter_->Invalidate();
    if (window_->HandleEvent(e)) {
      ApplyGeometry();
      continue;
    }
    input_.Handle(e, engine_);
  }
}

FrameView SdlDesktop::Frame() const {
  return {device_->pixels().data(), device_->width(), device_->height()};
}

bool SdlDesktop::HasChanges() const {
  return presenter_->needsWhole() || device_->HasUnshownDamage() || ShapePending();
}

void SdlDesktop::Present() {
  // A frame laid out for the shape just given up: the next one, of the new shape, is shown instead
  // (its damage waits in the device until then).
  if (ShapePending()) return;
  const std::vector<IntRect> changed = device_->TakeUnshownDamage();
  if (changed.empty() && !presenter_->needsWhole()) return;
  if (device_->pixels().size() < size_t(device_->width()) * size_t(device_->height())) return;
  presenter_->Show(Frame(), changed, window_->geometry().viewport);
}

bool SdlDesktop::PresentIfFits() {
  const Viewport& vp = window_->geometry().viewport;
  if (device_->width() != vp.width || device_->height() != vp.height || !device_->HasUnshownDamage())
    return false;
  Present();
  return true;
}

}  // namespace eng
