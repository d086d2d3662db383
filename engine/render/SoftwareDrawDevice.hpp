// SoftwareDrawDevice: draws frames into memory. It serves headless runs, tests and the
// benchmark, so it is built for speed on full-screen, mostly transparent layers:
//   - textures are converted once (premultiplied, with per-row runs of visible pixels) and
//     cached by texture and version;
//   - unscaled, unrotated quads are copied run by run: opaque runs with memcpy,
//     translucent runs blended, transparent ones skipped;
//   - scaled or rotated quads are sampled bilinearly (clamped to the source rectangle),
//     still skipping rows and columns without visible pixels when axis-aligned;
//   - untextured, axis-aligned rectangles are plain fills;
//   - the clear is skipped when the first quad covers the frame with opaque pixels.
#pragma once

#include <vector>

#include "engine/render/DrawDevice.hpp"
#include "engine/render/TextureCache.hpp"

namespace eng {

class SoftwareDrawDevice final : public DrawDevice {
 public:
  SoftwareDrawDevice(int width = 1080, int height = 1920);

  void BeginFrame(int width, int height, Color clear) override;
  void DrawQuad(const Quad& quad) override;
  void EndFrame() override;
  std::shared_ptr<Texture> CaptureFrame() const override;
  int width() const override { return width_; }
  int height() const override { return height_; }

  // The frame being drawn (premultiplied words, memory row 0 = top row).
  const std::vector<uint32_t>& pixels() const { return frame_; }
  size_t cachedTextures() const { return cache_.size(); }

 private:
  void BlitUnscaled(const PreparedTexture& tex, const IntRect& src, int dx, int dy, const IntRect& clip,
                    Color tint);
  void DrawSampled(const PreparedTexture& tex, const IntRect& src, const glm::mat3& toScreen,
                   const IntRect& clip, Color tint);
  void FillRect(const IntRect& r, Color tint);
  // The frame is filled with the clear colour lazily: a first quad that covers it with
  // opaque pixels (the usual full-screen background) makes the fill unnecessary.
  void ClearIfPending();
  uint32_t* DestRow(int screenY) { return frame_.data() + size_t(height_ - 1 - screenY) * size_t(width_); }

  int width_, height_;
  std::vector<uint32_t> frame_;
  TextureCache cache_;
  Texture white_;
  long long frameNumber_ = 0;
  bool drawnOnce_ = false;
  bool clearPending_ = false;
  uint32_t clearColor_ = 0;
};

}  // namespace eng
