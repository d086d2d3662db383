// UiSystem: the UI's per-frame work. Install() sets up, on one engine, the draw system
// (drawing needs a device: DrawSystem::SetDevice), tap routing (EventSystem, input phase),
// this layout system (layout phase) and keyboard play (FocusNavigator), and registers the UI component types by name.
// The layout phase, every frame: root canvases fit the screen; size fitters and layout groups
// run over the shown hierarchy, parents first; scroll views glide, clamp and report changes.
#pragma once

namespace eng {

class Engine;

class UiSystem {
 public:
  explicit UiSystem(Engine& engine);
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // Installs drawing, tap routing and layout on `engine` (once; later calls do nothing more).
  static void Install(Engine& engine);
  // Registers the component types of the UI and render modules by name.
  static void RegisterTypes();

  // Runs the layout phase now.
  void Layout();

 private:
  Engine& engine_;
  int systemId_ = 0;
};

}  // namespace eng
