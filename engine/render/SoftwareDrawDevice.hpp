// SoftwareDrawDevice: draws frames into memory. It serves headless runs, tests and the
// benchmark, so it is built for speed on the wardrobe's full-screen, mostly transparent layers:
//   - textures are converted once (premultiplied, cropped to their visible box, with per-row
//     runs of visible pixels) and cached by texture and version; the texture's own pixels are
//     then released (the copy here is the one kept; see Texture), and copies are kept within an
//     art memory budget (ArtBudget), least recently drawn dropped first;
//   - quads outside their clip or the frame are not drawn, and their art is not touched (a
//     texture that was never decoded stays so);
//   - unscaled, unrotated quads are copied run by run: opaque runs with memcpy,
//     translucent runs blended, transparent ones skipped;
//   - scaled axis-aligned quads drawn the same way as in the frame before are drawn from a
//     resampled copy, run by run like unscaled ones (ScaledQuadCache); the first time, and
//     while they change every frame, they are sampled bilinearly (clamped to the source
//     rectangle), skipping rows and columns without visible pixels; art drawn under half its
//     size is sampled from a half-size copy of it (MipChain);
//   - rotated quads are always sampled;
//   - untextured, axis-aligned rectangles are plain fills;
//   - quads are drawn when the frame ends: whatever lies under the last quad that covers the
//     whole frame with opaque pixels is not drawn at all (nor is the clear);
//   - only the part of the frame where the quads differ from the previous frame's is drawn
//     again (the tiles that the quads that changed cover, before and after, DamageTiles): the
//     rest of the frame already holds those pixels;
//   - that part is drawn in horizontal bands on a few threads (RasterPool).
#pragma once

#include <vector>

#include "engine/render/ArtBudget.hpp"
#include "engine/render/DamageTiles.hpp"
#include "engine/render/DrawDevice.hpp"
#include "engine/render/PixelOps.hpp"
#include "engine/render/QuadRaster.hpp"
#include "engine/render/RasterPool.hpp"
#include "engine/render/ScaledQuadCache.hpp"
#include "engine/render/TextureCache.hpp"

namespace eng {

class SoftwareDrawDevice final : public DrawDevice {
 public:
  // Rows of a band drawn by one thread at least (frames and large resampled copies).
  static constexpr int kMinBandRows = 24;

  SoftwareDrawDevice(int width = 1080, int height = 1920);

  void BeginFrame(int width, int height, Color clear) override;
  void DrawQuad(const Quad& quad) override;
  void EndFrame() override;
  std::shared_ptr<Texture> CaptureFrame() const override;
  int width() const override { return width_; }
  int height() const override { return height_; }

  // The frame drawn last (premultiplied words, memory row 0 = top row).
  const std::vector<uint32_t>& pixels() const { return frame_; }
  size_t cachedTextures() const { return cache_.size(); }
  // Resampled quads held, and the bytes of pixel memory the device holds in all.
  size_t cachedQuads() const { return scaled_.images(); }
  size_t cachedBytes() const { return cache_.bytes() + scaled_.bytes(); }
  bool Holds(const Texture& t) const override;
  void Prepare(const Texture& t) override { CopyOf(t); }
  // The art's copy (and its half-size copy where it is drawn under half size) and, for a scaled
  // axis-aligned quad, its resampled copy: the same pixels the quad's first frame would make.
  bool PrepareQuad(const Quad& quad, bool mayMake) override;
  // The most memory kept in copies of art (prepared textures and resampled quads; see ArtBudget).
  void SetArtBudget(size_t bytes) { budget_.SetLimit(bytes); }
  const ArtBudget& artBudget() const { return budget_; }
  // Off: the textures drawn keep their own pixels (for a frame drawn ahead of another device,
  // which then makes its own copies of the same art).
  void SetArtReleasing(bool on) { cache_.SetReleasing(on); }
  // Off: every scaled quad is sampled every frame (the plain path, for comparisons).
  void SetQuadCaching(bool on);
  // Off: art drawn under half its size is sampled from its whole picture, not from its half-size
  // copies (MipChain.hpp; for comparisons).
  void SetMipmaps(bool on) { mipmaps_ = on; }
  // Off: every quad is drawn, also those an opaque full-frame quad hides later.
  void SetHiddenSkipping(bool on) { skipHidden_ = on; }
  // Off: every frame is drawn whole, also where nothing changed.
  void SetChangedOnly(bool on) { changedOnly_ = on; }
  // Threads drawing a frame (0: one per usable core, at most RasterPool::kMaxThreads; 1: the caller).
  void SetThreads(int threads);
  // The part of the last frame that was drawn again: the box around it, and the rectangles it
  // is made of (none overlapping; screen rows from the bottom).
  const IntRect& lastDamage() const { return damage_; }
  const std::vector<IntRect>& lastDamageRects() const { return damageRects_; }
  // What changed in all the frames drawn since the last call (the first call: the whole frame),
  // as rectangles that never overlap (screen rows from the bottom), and forgets it. A window
  // shows a frame by copying just these; a frame drawn again for a capture between two shown
  // frames is counted too. Empty when nothing changed: nothing needs showing.
  std::vector<IntRect> TakeUnshownDamage();
  bool HasUnshownDamage() const { return drawnOnce_ && (unshownWhole_ || !unshown_.empty()); }

 private:
  struct Command {
    enum class Kind : uint8_t { Blit, Sample, Fill } kind;
    std::shared_ptr<const PreparedTexture> tex;  // let go once the frame is drawn
    uint64_t texId = 0;                          // tex->id(), kept for comparing with the next frame
    IntRect src;                                 // Blit, Sample
    int dx = 0, dy = 0;                          // Blit
    glm::mat3 toScreen{1.0f};                    // Sample
    IntRect rect;                                // Fill
    uint32_t color = 0;                          // Fill
    IntRect clip;
    pixel::Tint tint;
    bool coversFrame = false;  // every pixel of the frame painted opaque
    IntRect bounds;            // the pixels it may change
    bool SameAs(const Command& o) const;
  };
  void Push(Command c);
  void EnforceBudget(bool mayDropInUse);
  // The prepared copy of `t`, made (within the budget) if it is not held.
  const std::shared_ptr<const PreparedTexture>& CopyOf(const Texture& t);
  std::vector<IntRect> Damage();
  void DrawTextured(const Quad& q, const IntRect& clip);
  // How a textured quad is drawn: its stored source rectangle, mapping and half-size level
  // (with the clip kept inside the quad's own pixels at a level above 0); false if it draws
  // nothing.
  struct Placement {
    IntRect src, clip;
    glm::mat3 m{1.0f};
    int level = 0;
    bool axisAligned = false;
    bool unscaled = false;
  };
  bool Place(const Quad& q, const IntRect& quadClip, Placement& p) const;
  // The copy of `t` at half-size level `level` (0: the art's own copy), made if not held.
  const std::shared_ptr<const PreparedTexture>& ArtAt(const Texture& t, int level);
  // The resampled copy of a scaled quad placed as `p`, made from `art`, and the screen area and
  // pixels such a copy has.
  ScaledQuadImage Resample(const PreparedTexture& art, const Placement& p);
  IntRect ResampledArea(const Placement& p) const;
  size_t ResampledPixels(const Placement& p) const;
  ScaledQuadKey KeyOf(const Texture& t, const Placement& p) const {
    return {&t, t.version(), p.level, p.src, p.m, width_, height_};
  }
  void Flush();
  PixelTarget Target() { return {frame_.data(), {0, 0, width_, height_}}; }
  IntRect Frame() const { return {0, 0, width_, height_}; }

  int width_, height_;
  std::vector<uint32_t> frame_;
  std::vector<Command> commands_, previous_;
  mutable std::unique_ptr<RasterPool> pool_;  // made on first use (captures are const)
  int threads_ = 0;
  IntRect damage_;
  std::vector<IntRect> damageRects_;
  DamageTiles tiles_;
  DamageTiles unshown_;       // changed since the last TakeUnshownDamage
  bool unshownWhole_ = true;  // all of it (never taken, or the frame's size changed)
  bool drawnWhole_ = false;   // frame_ holds the previous command list's pixels
  TextureCache cache_;
  std::vector<uint32_t> resampleBlock_;  // reused for every resampled copy (no fresh zeroed pages)
  bool resampledThisFrame_ = false;
  bool madeLargeCopy_ = false;  // a large resampled copy was made for this frame's quads
  ScaledQuadCache scaled_;
  ArtBudget budget_;
  Texture white_;
  long long frameNumber_ = 0;
  bool drawnOnce_ = false;
  bool caching_ = true;
  bool mipmaps_ = true;
  bool skipHidden_ = true;
  bool changedOnly_ = true;
  uint32_t clearColor_ = 0;
  // The texture the last capture returned, filled again by the next capture if it is free.
  mutable std::shared_ptr<Texture> lastCapture_;
  mutable long long lastCaptureFrame_ = 0;
};

}  // namespace eng
