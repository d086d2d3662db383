// ArtAhead: screens hidden for now that are shown again soon (the wardrobe while the town map
// takes its place), with their art made ready in the draw device a little every frame while
// they are hidden, so that the frame that shows one again draws it as a frame at rest would.
//
// After each frame the draw system asks it to prepare: every such screen that is hidden itself
// (inactive) under shown parents and a screen-space root is recorded as it would be drawn if it
// were shown (its own inactive parts left out); then, within a small part of a frame's time,
// the pictures it draws that are not in memory and not held by the device are decoded on the
// decoding threads (a few megabytes at a time), and the device makes its copies of them and its
// resampled copies of scaled quads (DrawDevice::PrepareQuad). What is ready already is counted
// as drawn every frame, so the device keeps it as long as the screen stays hidden. Once shown,
// the screen is drawn as usual and no longer prepared; hidden again, it is prepared again.
#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/render/QuadRecorder.hpp"

namespace eng {

class GameObject;

class ArtAhead {
 public:
  // Decodes the pictures (on the decoding threads), handing each to `done` on this thread.
  using Decoder =
      std::function<void(std::vector<const Texture*>, const std::function<void(const Texture&)>& done)>;

  // Time a frame gives to making art ready (decoding and copies; at least one step a frame).
  static constexpr std::chrono::microseconds kFrameBudget{2000};
  // Pixels decoded at once at most (about one of the wardrobe's clothing layers).
  static constexpr size_t kDecodeBytesPerBatch = size_t{4} << 20;

  // `screen` is to be kept ready while it is hidden (again for one already kept: nothing).
  void Keep(GameObject& screen);
  void Forget(GameObject& screen);
  bool empty() const { return screens_.empty(); }

  // Records the hidden screens into a frame of width x height and makes part of their art ready
  // in `device`. Returns whether all of it is ready now.
  bool Prepare(DrawDevice& device, int width, int height, const Decoder& decode);
  // Of the last Prepare: the quads the hidden screens draw, and whether their art is all ready.
  size_t quads() const { return quads_; }
  bool allReady() const { return allReady_; }

 private:
  void Record(int width, int height);

  std::vector<Ref<GameObject>> screens_;
  QuadRecorder recorder_;
  size_t quads_ = 0;
  bool allReady_ = true;
};

}  // namespace eng
