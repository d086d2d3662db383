// SdlDrawDevice: draws the engine's quads through an SDL_Renderer (the window's, or any
// other, e.g. a software renderer on a surface in tests).
//
// - Textures are uploaded once per Texture (straight-alpha RGBA as SDL_PIXELFORMAT_ABGR8888,
//   blend mode BLEND, linear filtering) and uploaded again when Texture::version() changes.
//   Only the texture's visible part is uploaded: the bounding box of its pixels that are not
//   fully transparent, plus one pixel around it. Drawing then covers just that box, which
//   matters for the wardrobe's full-screen clothing layers that are mostly empty. On upload,
//   fully transparent pixels take the colour of a visible neighbour, so that filtering at a
//   shape's edge blends towards the shape's own colour, not towards black. Once uploaded, the
//   texture's own pixels are released (see Texture: the uploaded copy is the one kept). Uploaded
//   textures not drawn for a while are released, and those least recently drawn when they take
//   more than the art memory budget (ArtBudget). Quads outside their clip or the screen are not
//   uploaded.
// - Axis-aligned quads (also mirrored ones) are SDL_RenderCopyExF calls; unscaled ones are put
//   on whole pixels, like the software device does. Rotated or sheared quads are drawn with
//   SDL_RenderGeometry. Untextured quads are filled rectangles or coloured geometry.
// - The frame is drawn into a viewport of the renderer's output (the letterboxed game
//   screen); the rest of the output takes the bar colour (kBarColor). Clip rectangles are
//   set with SDL_RenderSetClipRect.
// - EndFrame leaves the frame in the back buffer; Present() shows it. CaptureFrame reads the
//   frame back (SDL_RenderReadPixels), so it must be called between EndFrame and Present, which
//   is when routines waiting for the end of the frame and the frame loop's after-frame hook
//   run. A capture asked for after Present returns the copy taken before it, if there was one,
//   or else an empty texture and a warning (SDL keeps no shown frame to read).
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/ArtBudget.hpp"
#include "engine/render/DrawDevice.hpp"
#include "engine/render/Letterbox.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class SdlDrawDevice final : public DrawDevice {
 public:
  // `renderer` is not owned and must outlive the device.
  explicit SdlDrawDevice(SDL_Renderer* renderer);
  ~SdlDrawDevice() override;
  SdlDrawDevice(const SdlDrawDevice&) = delete;
  SdlDrawDevice& operator=(const SdlDrawDevice&) = delete;

  // Where in the renderer's output the game screen lies (output pixels, top-left origin).
  // Until set, the whole output from the top-left corner.
  void SetViewport(const Viewport& viewport) { viewport_ = viewport; }
  const Viewport& viewport() const { return viewport_; }

  void BeginFrame(int width, int height, Color clear) override;
  void DrawQuad(const Quad& quad) override;
  void EndFrame() override;
  std::shared_ptr<Texture> CaptureFrame() const override;
  int width() const override { return width_; }
  int height() const override { return height_; }

  // Shows the finished frame.
  void Present();
  // Shows a whole frame drawn elsewhere (straight alpha, rows top first, the game screen's size):
  // start-up draws the first frame in memory while the window is being made and shows it here as
  // one picture, instead of waiting for the renderer to take each piece of its art. The frames
  // this device draws are unchanged by it. False, showing nothing, if `frame` is not of the game
  // screen's size or the renderer cannot take it.
  bool PresentPicture(const Texture& frame);

  bool Holds(const Texture& t) const override;
  void Prepare(const Texture& t) override { Upload(t); }
  // The most memory kept in uploaded textures (see ArtBudget).
  void SetArtBudget(size_t bytes) { budget_.SetLimit(bytes); }
  const ArtBudget& artBudget() const { return budget_; }
  size_t cachedBytes() const { return bytes_; }

  size_t cachedTextures() const { return cache_.size(); }
  // Texture uploads so far (first uploads and re-uploads after a version change).
  long long uploads() const { return uploads_; }

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;  // none: nothing visible (or the upload failed)
    uint64_t version = 0;
    IntRect box;  // the uploaded part, texture pixels with y from the bottom
    long long lastUsed = 0;
    size_t bytes = 0;  // of the uploaded texture
  };
  // The uploaded form of `t`, uploading it if it is new or was applied since.
  const Entry* Upload(const Texture& t);
  void SetClip(const std::optional<IntRect>& clip);
  void DrawTextured(const Quad& q, const Entry& e);
  void DrawSolid(const Quad& q);
  void Evict();
  void EnforceBudget();
  void Drop(std::unordered_map<const Texture*, Entry>::iterator it);

  SDL_Renderer* renderer_;
  Viewport viewport_{0, 0, 0, 0};
  int width_ = 0, height_ = 0;
  std::unordered_map<const Texture*, Entry> cache_;
  size_t bytes_ = 0;
  ArtBudget budget_;
  std::vector<uint8_t> staging_;  // a band of rows on its way up
  long long frame_ = 0;
  long long uploads_ = 0;
  bool frameOpen_ = false;
  bool finished_ = false;   // a frame has ended and not been presented
  bool presented_ = false;  // the last finished frame has been presented
  // The capture of the last finished frame, kept so that later calls need no read-back.
  mutable std::shared_ptr<Texture> captured_;
  mutable long long capturedFrame_ = -1;
  mutable bool warnedLateCapture_ = false;
  // The clip rectangle currently set on the renderer.
  bool clipSet_ = false;
  IntRect clip_;
};

}  // namespace eng
