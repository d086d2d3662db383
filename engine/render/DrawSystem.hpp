// DrawSystem: the engine's draw phase. Once a device is set, every frame it
//   1. starts a frame of the screen's size, cleared to the main camera's background colour;
//   2. draws the world renderables (sprite renderers...) through the main camera, by sorting
//      order and then hierarchy order;
//   3. draws every screen-space root (UI canvas) on top, ordered by its sorting order and then
//      by hierarchy order; inside a canvas, parents before children and later siblings on top,
//      with fade-group alpha and mask clipping applied by the RenderModifiers on the way down;
//   4. ends the frame, which screen capture then reads;
//   5. makes part of the art of the screens kept ready while hidden ready in the device
//      (KeepReady, ArtAhead).
// Steps 2 and 3 are recorded first (QuadRecorder); the art the frame draws whose pixels are not in
// memory and that the device holds no copy of is decoded on several threads at once (the device
// makes its copy of each as soon as it is decoded), and then the recorded quads are drawn into
// the device.
// Hidden objects and disabled components are not drawn.
// One per engine: engine.Service<DrawSystem>().
#pragma once

#include <functional>
#include <memory>
#include <stop_token>
#include <vector>

#include "engine/render/ArtAhead.hpp"
#include "engine/render/DrawDevice.hpp"
#include "engine/render/QuadRecorder.hpp"
#include "engine/render/Renderable.hpp"

namespace eng {

class Engine;
class GameObject;
class DecodeQueue;

class DrawSystem {
 public:
  explicit DrawSystem(Engine& engine);
  ~DrawSystem();
  DrawSystem(const DrawSystem&) = delete;
  DrawSystem& operator=(const DrawSystem&) = delete;

  // The device frames are drawn to (not owned); none stops drawing.
  void SetDevice(DrawDevice* device) { device_ = device; }
  DrawDevice* device() const { return device_; }

  // Draws one frame now (the draw phase calls this).
  void DrawFrame();
  // Decodes now, on the decoding threads, the art the next frame will draw as the scene stands,
  // device or not, and hands each picture to `decoded` (on this thread) as soon as it is decoded;
  // the pictures stay in memory until a device makes its copy. Start-up calls it while the window
  // is being made, so that the first frame only has to upload them.
  void DecodeAhead(const std::function<void(const Texture&)>& decoded = {});
  // Draws the frame as the scene stands into memory, whatever the device (which is left as it
  // is), and returns it: straight alpha, rows top first, the screen's size. The art it draws
  // keeps its own pixels for the device that draws next. Start-up shows this frame while the
  // window's renderer has not yet taken the art. Nothing (and no frame) if `stop` is requested
  // before the frame is drawn.
  std::shared_ptr<Texture> DrawFrameInMemory(const std::stop_token& stop = {});
  // Draws the frame as the scene stands into `device`, whatever the device set (which is left as
  // it is): start-up draws the window's first frame into the window's own device while the
  // window is being made.
  void DrawFrameInto(DrawDevice& device) { DrawInto(device, {}); }
  // The device's last frame as a new texture (see DrawDevice::CaptureFrame), without the screen
  // roots that stay out of captures (ScreenSpaceRoot::inScreenCaptures): if the last frame drew
  // one, the frame is drawn again without them for the capture, and then again with them, so
  // that the frame still to be shown is unchanged. An empty texture without a device.
  std::shared_ptr<Texture> CaptureFrame();
  // The frame as the scene stands drawn at width x height, as on a screen of that size (canvases
  // fit to it, text rasterised for it), without the roots that stay out of captures, as a new
  // texture; at the screen's own size, CaptureFrame(). The screen keeps its size and the frame
  // still to be shown is unchanged: a software device draws the larger frame and then the
  // screen's frame again, any other device is left alone and the larger frame is drawn by a
  // software device of its own (decoding the art again).
  std::shared_ptr<Texture> CaptureFrameAt(int width, int height);
  long long framesDrawn() const { return framesDrawn_; }
  // `screen`, while it is hidden (inactive) under shown parents, is to be shown again soon (a
  // screen that another took the place of): after every frame its art is made ready in the
  // device a little at a time, so that the frame that shows it again draws it as at rest
  // (ArtAhead.hpp). Asked again for the same screen: nothing; StopKeepingReady undoes it.
  void KeepReady(GameObject& screen) { ahead_.Keep(screen); }
  void StopKeepingReady(GameObject& screen) { ahead_.Forget(screen); }
  const ArtAhead& artAhead() const { return ahead_; }

 private:
  Engine& engine_;
  DrawDevice* device_ = nullptr;
  QuadRecorder recorder_;
  // Records the frame as the scene stands into recorder_, marking what the screen roots that stay
  // out of captures draw.
  void Record();
  // Decodes the recorded art that is not in memory and not held by `device` (if any), if there
  // are at least `atLeast` pictures, handing each to `done` as soon as it is decoded.
  void DecodeRecorded(const DrawDevice* device, size_t atLeast,
                      const std::function<void(const Texture&)>& done);
  // Records the frame and draws it into `device`; false if `stop` came before every quad was
  // drawn, leaving the device's frame unfinished (for a device that is then let go).
  bool DrawInto(DrawDevice& device, const std::stop_token& stop);
  // Draws the recorded frame into `device` (with what stays out of captures, or without it);
  // false as DrawInto.
  bool Play(DrawDevice& device, const std::stop_token& stop, bool uncaptured);

  std::unique_ptr<DecodeQueue> decoders_;  // made when a frame first has art to decode
  ArtAhead ahead_;
  int systemId_ = 0;
  long long framesDrawn_ = 0;
  bool drewUncaptured_ = false;  // the device's last frame drew a root that stays out of captures
};

// World renderables of the shown scene, in the order they are drawn.
std::vector<Renderable*> CollectWorldRenderables(const Engine& engine);

struct ScreenRoot {
  ScreenSpaceRoot* root;
  GameObject* object;
};
// Screen-space roots (UI canvases) of the shown scene, in the order they are drawn.
std::vector<ScreenRoot> CollectScreenRoots(const Engine& engine);

// Registers the component types of this module by name (for scene files).
void RegisterRenderTypes();

// Draws `g` and its shown descendants: modifiers, then the object's renderables, then children.
void RenderSubtree(GameObject& g, RenderContext ctx);
// Draws `g`, hidden itself (inactive) under shown parents, as it would be drawn if it were shown:
// with the modifiers of the objects above it up to its screen-space root, and its descendants
// by their own active flags. False (nothing drawn) when it is not hidden so, or under none.
bool RenderHiddenSubtree(GameObject& g, RenderContext ctx);

}  // namespace eng
