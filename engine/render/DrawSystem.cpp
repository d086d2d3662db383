#include "engine/render/DrawSystem.hpp"

#include <algorithm>
#include <functional>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DecodeQueue.hpp"
#include "engine/render/SoftwareDrawDevice.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextRenderer.hpp"

namespace eng {

namespace {

// Pixels decoded in one batch at most (a few full-screen pictures).
constexpr size_t kMaxDecodeBatchBytes = size_t{96} << 20;

// Art comes and goes in large buffers: a decoded picture lives until a device holds its copy,
// uploads and resampled copies are made and dropped as screens change. glibc raises its mmap
// threshold to the size of the largest such buffer freed, after which they come from the heap,
// where freed ones stay resident in the gaps between live allocations. A fixed threshold sends
// every buffer of 128 KiB or more (glibc's own starting threshold, kept) straight to the system and back when
// freed.
void ReturnLargeBuffersToTheSystem() {
#if defined(__GLIBC__)
  static const bool done = mallopt(M_MMAP_THRESHOLD, 128 * 1024) != 0;
  (void)done;
#endif
}

bool Shown(const GameObject& g) {
  return g.activeInHierarchy() && !g.IsDestroyPending() && !g.IsDestroyed();
}

bool Running(const Component& c) {
  return c.enabled() && !c.IsDestroyPending() && !c.IsDestroyed();
}

template <class T>
T* RunningComponent(const GameObject& g) {
  for (auto& c : g.components())
    if (auto* t = dynamic_cast<T*>(c.get()); t && Running(*c)) return t;
  return nullptr;
}

}  // namespace

DrawSystem::DrawSystem(Engine& engine) : engine_(engine) {
  ReturnLargeBuffersToTheSystem();
  systemId_ = engine_.AddSystem(FramePhase::Draw, [this] { DrawFrame(); });
}

DrawSystem::~DrawSystem() {
  engine_.RemoveSystem(systemId_);
}

std::vector<Renderable*> CollectWorldRenderables(const Engine& engine) {
  struct Item {
    int order;
    size_t seq;
    Renderable* r;
  };
  std::vector<Item> items;
  std::function<void(GameObject&)> walk = [&](GameObject& g) {
    if (!Shown(g) || RunningComponent<ScreenSpaceRoot>(g)) return;
    for (auto& c : g.components())
      if (auto* r = dynamic_cast<Renderable*>(c.get()); r && Running(*c))
        items.push_back({r->sortingOrder(), items.size(), r});
    auto children = g.children();
    for (auto& ch : children) walk(*ch);
  };
  for (GameObject* root : engine.Roots()) walk(*root);
  std::stable_sort(items.begin(), items.end(),
                   [](const Item& a, const Item& b) { return a.order < b.order; });
  std::vector<Renderable*> out;
  out.reserve(items.size());
  for (auto& i : items) out.push_back(i.r);
  return out;
}

std::vector<ScreenRoot> CollectScreenRoots(const Engine& engine) {
  std::vector<ScreenRoot> out;
  std::function<void(GameObject&)> walk = [&](GameObject& g) {
    if (!Shown(g)) return;
    if (auto* root = RunningComponent<ScreenSpaceRoot>(g)) {
      out.push_back({root, &g});
      return;
    }
    auto children = g.children();
    for (auto& ch : children) walk(*ch);
  };
  for (GameObject* root : engine.Roots()) walk(*root);
  std::stable_sort(out.begin(), out.end(), [](const ScreenRoot& a, const ScreenRoot& b) {
    return a.root->screenSortingOrder() < b.root->screenSortingOrder();
  });
  return out;
}

void RegisterRenderTypes() {
  RegisterTypes<Camera, SpriteRenderer>();
}

namespace {

void ApplyModifiers(const GameObject& g, RenderContext& ctx) {
  for (auto& c : g.components())
    if (auto* m = dynamic_cast<RenderModifier*>(c.get()); m && Running(*c)) m->ModifyContext(ctx);
}

// `hidden`: the subtree of a hidden object drawn as if it were shown: each object by its own
// active flag, but for the hidden object itself (`hiddenRoot`), whose flag is the one that hides it.
void RenderTree(GameObject& g, RenderContext ctx, bool hidden, bool hiddenRoot = false) {
  const bool gone = g.IsDestroyPending() || g.IsDestroyed();
  if (hidden ? gone || !(g.activeSelf() || hiddenRoot) : !Shown(g)) return;
  ApplyModifiers(g, ctx);
  if (ctx.clip && ctx.clip->empty()) return;
  for (auto& c : g.components())
    if (auto* r = dynamic_cast<Renderable*>(c.get()); r && Running(*c)) r->Render(ctx);
  auto children = g.children();
  for (auto& ch : children) RenderTree(*ch, ctx, hidden);
}

}  // namespace

void RenderSubtree(GameObject& g, RenderContext ctx) {
  RenderTree(g, ctx, false);
}

bool RenderHiddenSubtree(GameObject& g, RenderContext ctx) {
  if (g.activeSelf() || g.IsDestroyPending() || g.IsDestroyed() || !g.parent() || !Shown(*g.parent()))
    return false;
  std::vector<GameObject*> above;  // from the parent up to the screen-space root
  for (GameObject* p = g.parent(); p; p = p->parent()) {
    above.push_back(p);
    if (RunningComponent<ScreenSpaceRoot>(*p)) break;
  }
  if (!RunningComponent<ScreenSpaceRoot>(*above.back())) return false;
  for (auto it = above.rbegin(); it != above.rend(); ++it) ApplyModifiers(**it, ctx);
  if (ctx.clip && ctx.clip->empty()) return false;
  RenderTree(g, ctx, /*hidden=*/true, /*hiddenRoot=*/true);
  return true;
}

void DrawSystem::Record() {
  const ScreenInfo& screen = engine_.screen();
  recorder_.BeginFrame(screen.width, screen.height, Color{});
  if (Camera* cam = Camera::main(engine_)) {
    RenderContext ctx;
    ctx.device = &recorder_;
    ctx.worldToScreen = cam->worldToScreenMatrix();
    for (Renderable* r : CollectWorldRenderables(engine_)) r->Render(ctx);
  }
  for (const ScreenRoot& sr : CollectScreenRoots(engine_)) {
    sr.root->PrepareScreenSpace();
    RenderContext ctx;
    ctx.device = &recorder_;
    recorder_.SetUncaptured(!sr.root->inScreenCaptures());
    RenderSubtree(*sr.object, ctx);
  }
  recorder_.SetUncaptured(false);
}

void DrawSystem::DecodeRecorded(const DrawDevice* device, size_t atLeast,
                                const std::function<void(const Texture&)>& done) {
  std::vector<const Texture*> decode = recorder_.TexturesToDecode(device);
  if (decode.empty() || decode.size() < atLeast) return;
  if (!decoders_) decoders_ = std::make_unique<DecodeQueue>();
  decoders_->Decode(std::move(decode), kMaxDecodeBatchBytes, done);
}

void DrawSystem::DecodeAhead(const std::function<void(const Texture&)>& decoded) {
  Record();
  DecodeRecorded(nullptr, 1, [&](const Texture& t) {
    if (decoded) decoded(t);
  });
}

void DrawSystem::DrawFrame() {
  if (!device_) return;
  DrawInto(*device_, {});
  drewUncaptured_ = recorder_.hasUncaptured();
  ++framesDrawn_;
  if (!ahead_.empty()) {
    const ScreenInfo& screen = engine_.screen();
    ahead_.Prepare(
        *device_, screen.width, screen.height,
        [this](std::vector<const Texture*> pictures, const std::function<void(const Texture&)>& done) {
          if (!decoders_) decoders_ = std::make_unique<DecodeQueue>();
          decoders_->Decode(std::move(pictures), kMaxDecodeBatchBytes, done);
        });
    TextRenderer::FrameDrawn();
  }
}

std::shared_ptr<Texture> DrawSystem::CaptureFrame() {
  if (!device_) return std::make_shared<Texture>();
  if (!drewUncaptured_) return device_->CaptureFrame();
  // Recorded again: the scene may have changed since it was drawn, and the quads recorded then
  // may point at art let go of since.
  Record();
  Play(*device_, {}, /*uncaptured=*/false);
  std::shared_ptr<Texture> frame = device_->CaptureFrame();
  Play(*device_, {}, /*uncaptured=*/true);
  TextRenderer::FrameDrawn();
  drewUncaptured_ = recorder_.hasUncaptured();
  return frame;
}

std::shared_ptr<Texture> DrawSystem::CaptureFrameAt(int width, int height) {
  if (!device_) return std::make_shared<Texture>();
  const ScreenInfo screen = engine_.screen();
  if (width == screen.width && height == screen.height) return CaptureFrame();
  // The scene laid out for the larger screen only while it is recorded: the frame's quads are
  // then in its pixels, and nothing of the game's own state sees the other size.
  engine_.SetScreenSize(width, height);
  Record();
  std::shared_ptr<Texture> frame;
  auto* software = dynamic_cast<SoftwareDrawDevice*>(device_);
  if (software) {
    // The device already holds the art's copies: drawn through it, nothing is decoded again.
    Play(*software, {}, /*uncaptured=*/false);
    frame = software->CaptureFrame();
  } else {
    SoftwareDrawDevice own(width, height);
    Play(own, {}, /*uncaptured=*/false);
    frame = own.CaptureFrame();
  }
  engine_.SetScreenSize(screen.width, screen.height);
  Record();  // the canvases fit the screen again
  if (software) {
    Play(*software, {}, /*uncaptured=*/true);
    drewUncaptured_ = recorder_.hasUncaptured();
  }
  TextRenderer::FrameDrawn();
  return frame;
}

bool DrawSystem::DrawInto(DrawDevice& device, const std::stop_token& stop) {
  // The frame is recorded first: the art it draws that the device holds no copy of is decoded
  // all at once, on several threads, before the device draws it.
  Record();
  if (!Play(device, stop, /*uncaptured=*/true)) return false;
  TextRenderer::FrameDrawn();
  return true;
}

bool DrawSystem::Play(DrawDevice& device, const std::stop_token& stop, bool uncaptured) {
  // A single picture is decoded when it is drawn, on this thread anyway.
  DecodeRecorded(&device, 2, [&device](const Texture& t) { device.Prepare(t); });
  const ScreenInfo& screen = engine_.screen();
  const Camera* cam = Camera::main(engine_);
  device.BeginFrame(screen.width, screen.height, cam ? cam->backgroundColor : Color{0, 0, 0, 1});
  if (!recorder_.Replay(device, stop, uncaptured)) return false;
  device.EndFrame();
  return true;
}

std::shared_ptr<Texture> DrawSystem::DrawFrameInMemory(const std::stop_token& stop) {
  const ScreenInfo& screen = engine_.screen();
  SoftwareDrawDevice memory(screen.width, screen.height);
  memory.SetArtReleasing(false);
  if (!DrawInto(memory, stop)) return nullptr;
  return memory.CaptureFrame();
}

}  // namespace eng
