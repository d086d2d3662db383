#include "engine/render/ArtAhead.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/render/DrawSystem.hpp"

namespace eng {

namespace {

size_t PictureBytes(const Texture& t) {
  return size_t(t.fullWidth()) * size_t(t.fullHeight()) * sizeof(Color32);
}

}  // namespace

void ArtAhead::Keep(GameObject& screen) {
  std::erase_if(screens_, [](const Ref<GameObject>& s) { return !s; });
  if (std::none_of(screens_.begin(), screens_.end(),
                   [&](const Ref<GameObject>& s) { return s.get() == &screen; }))
    screens_.emplace_back(&screen);
}

void ArtAhead::Forget(GameObject& screen) {
  std::erase_if(screens_, [&](const Ref<GameObject>& s) { return !s || s.get() == &screen; });
}

void ArtAhead::Record(int width, int height) {
  recorder_.BeginFrame(width, height, Color{});
  for (const Ref<GameObject>& s : screens_) {
    if (GameObject* screen = s.get()) {
      RenderContext ctx;
      ctx.device = &recorder_;
      RenderHiddenSubtree(*screen, ctx);
    }
  }
}

bool ArtAhead::Prepare(DrawDevice& device, int width, int height, const Decoder& decode) {
  quads_ = 0;
  allReady_ = true;
  if (screens_.empty()) return true;
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  Record(width, height);
  quads_ = recorder_.size();
  // Pictures first: a few at a time decoded on the decoding threads, each copied by the device
  // as soon as it is decoded (the texture then lets go of its own pixels), while the frame's
  // time lasts; then the copies each quad needs, in the order drawn. At least one step is taken
  // every frame. What is ready already is counted as drawn, so that it is kept.
  bool madeOne = false;
  auto mayGoOn = [&] { return !madeOne || Clock::now() - start < kFrameBudget; };
  const std::vector<const Texture*> toDecode = recorder_.TexturesToDecode(&device);
  size_t next = 0;
  while (next < toDecode.size() && decode && mayGoOn()) {
    std::vector<const Texture*> batch;
    size_t bytes = 0;
    for (; next < toDecode.size(); ++next) {
      if (!batch.empty() && bytes + PictureBytes(*toDecode[next]) > kDecodeBytesPerBatch) break;
      bytes += PictureBytes(*toDecode[next]);
      batch.push_back(toDecode[next]);
    }
    decode(std::move(batch), [&device](const Texture& t) { device.Prepare(t); });
    madeOne = true;
  }
  allReady_ = next == toDecode.size();
  for (size_t i = 0; i < quads_; ++i) {
    const bool mayMake = mayGoOn();
    madeOne = device.PrepareQuad(recorder_.quad(i), mayMake) || madeOne;
    allReady_ = allReady_ && mayMake;
  }
  return allReady_;
}

}  // namespace eng
