#include "engine/render/ScreenShape.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"

namespace eng {

ScreenShape::ScreenShape(Engine& engine) : engine_(engine) {}

ScreenShape::~ScreenShape() {
  if (systemId_) engine_.RemoveSystem(systemId_);
}

std::optional<ScreenFill> ScreenShape::fill() const {
  if (requests_.empty()) return std::nullopt;
  return requests_.back().second;
}

void ScreenShape::RequestFill(const void* owner, const ScreenFill& fill) {
  const std::optional<ScreenFill> before = this->fill();
  std::erase_if(requests_, [owner](const auto& r) { return r.first == owner; });
  requests_.emplace_back(owner, fill);
  if (this->fill() != before) ++version_;
}

void ScreenShape::Release(const void* owner) {
  const std::optional<ScreenFill> before = fill();
  if (std::erase_if(requests_, [owner](const auto& r) { return r.first == owner; }) == 0) return;
  if (fill() != before) ++version_;
}

void ScreenShape::FollowFixedWindow(int drawableW, int drawableH) {
  fixedW_ = drawableW;
  fixedH_ = drawableH;
  // An input system of its own, added after the tap routing's (installed with the UI), so that a
  // frame's taps are routed on the screen they were aimed at, and its updates, layout and drawing
  // see the new one.
  if (!systemId_)
    systemId_ = engine_.AddSystem(FramePhase::Input, [this] {
      if (followed_ != version_) FollowNow();
    });
  FollowNow();
}

void ScreenShape::FollowNow() {
  followed_ = version_;
  const Viewport v = Fit(fixedW_, fixedH_);
  engine_.SetScreenSize(v.width, v.height);
}

}  // namespace eng
