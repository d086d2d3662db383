#include "engine/desktop/SdlDrawDevice.hpp"

#include <SDL.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/desktop/UploadEdges.hpp"

namespace eng {

namespace {

constexpr float kEpsilon = 1e-6f;
constexpr long long kEvictEvery = 15;  // frames
// Copies of art not drawn for half a second go: art a closed list or a changed outfit let go of
// is freed by the game, and its copy here would otherwise outlive it.
constexpr long long kMaxUnusedAge = 30;  // frames
// Rows uploaded at a time, and the most memory the upload buffer keeps between uploads.
constexpr int kUploadBandRows = 64;
constexpr size_t kMaxStagingBytes = size_t{1} << 20;

Uint8 Channel(float v) {
  return static_cast<Uint8>((v < 0 ? 0 : v > 1 ? 1 : v) * 255.0f + 0.5f);
}

SDL_Color ToSdl(Color c) {
  return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

}  // namespace

SdlDrawDevice::SdlDrawDevice(SDL_Renderer* renderer) : renderer_(renderer), budget_("Window drawing") {
  int w = 0, h = 0;
  if (renderer_ && SDL_GetRendererOutputSize(renderer_, &w, &h) == 0) viewport_ = {0, 0, w, h};
}

SdlDrawDevice::~SdlDrawDevice() {
  for (auto& [key, e] : cache_)
    if (e.texture) SDL_DestroyTexture(e.texture);
}

const SdlDrawDevice::Entry* SdlDrawDevice::Upload(const Texture& t) {
  auto it = cache_.find(&t);
  if (it != cache_.end() && it->second.version == t.version()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  if (it == cache_.end()) it = cache_.emplace(&t, Entry{}).first;
  Entry& e = it->second;
  e.version = t.version();
  e.lastUsed = frame_;
  // Prepared ahead on another thread (the first frame's art, at start-up), or here.
  const std::optional<UploadPixels> ahead = UploadsAhead::Take(t);
  const IntRect box = ahead ? ahead->box : VisibleBox(t, 1);
  const int bw = box.x1 - box.x0, bh = box.y1 - box.y0;
  if (e.texture && (box.empty() || e.box.x1 - e.box.x0 != bw || e.box.y1 - e.box.y0 != bh)) {
    SDL_DestroyTexture(e.texture);
    e.texture = nullptr;
    bytes_ -= e.bytes;
    e.bytes = 0;
  }
  e.box = box;
  if (box.empty()) {
    t.Release();
    return &e;  // nothing to draw
  }
  if (!e.texture) {
    e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, bw, bh);
    if (!e.texture) {
      // Logged once per version; the entry stays so that the texture is not tried every frame.
      Log::Warning("Texture " + t.name + " (" + std::to_string(bw) + "x" + std::to_string(bh) +
                   ") could not be uploaded: " + SDL_GetError());
      return &e;
    }
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
    e.bytes = size_t(bw) * size_t(bh) * 4;
    bytes_ += e.bytes;
  }
  const size_t rowBytes = size_t(bw) * 4;
  if (ahead) {
    SDL_UpdateTexture(e.texture, nullptr, ahead->rgba.data(), int(rowBytes));
  } else {
    // The box's rows, top first, go up in bands through a small buffer, each band with the row
    // above and below it: bleeding a row reads only its neighbours' visible pixels, which
    // bleeding leaves as they are, so the bands get exactly the pixels of the whole box bled at
    // once.
    for (int r0 = 0; r0 < bh; r0 += kUploadBandRows) {
      const int r1 = std::min(r0 + kUploadBandRows, bh);
      const int c0 = std::max(r0 - 1, 0), c1 = std::min(r1 + 1, bh);
      staging_.resize(rowBytes * size_t(c1 - c0));
      CopyBoxRows(t, box, c0, c1, staging_.data());
      BleedTransparentEdges(staging_.data(), bw, c1 - c0);
      const SDL_Rect band{0, r0, bw, r1 - r0};
      SDL_UpdateTexture(e.texture, &band, &staging_[size_t(r0 - c0) * rowBytes], int(rowBytes));
    }
    if (staging_.capacity() > kMaxStagingBytes) std::vector<uint8_t>().swap(staging_);
  }
  ++uploads_;
  // The uploaded copy is the one kept: a texture with a source decodes its pixels again if
  // something else reads them.
  t.Release();
  return &e;
}

bool SdlDrawDevice::Holds(const Texture& t) const {
  const auto it = cache_.find(&t);
  return it != cache_.end() && it->second.version == t.version();
}

void SdlDrawDevice::Drop(std::unordered_map<const Texture*, Entry>::iterator it) {
  if (it->second.texture) SDL_DestroyTexture(it->second.texture);
  bytes_ -= it->second.bytes;
  cache_.erase(it);
}

void SdlDrawDevice::Evict() {
  for (auto it = cache_.begin(); it != cache_.end();) {
    auto next = std::next(it);
    if (frame_ - it->second.lastUsed > kMaxUnusedAge) Drop(it);
    it = next;
  }
}

void SdlDrawDevice::EnforceBudget() {
  auto oldest = [this] {
    auto found = cache_.end();
    for (auto it = cache_.begin(); it != cache_.end(); ++it)
      if (it->second.bytes > 0 && (found == cache_.end() || it->second.lastUsed < found->second.lastUsed))
        found = it;
    return found;
  };
  // Entries are counted in the frame they were drawn in, before EndFrame moved frame_ on.
  budget_.Enforce(
      frame_ - 1, [this] { return bytes_; },
      [&]() -> std::optional<long long> {
        const auto it = oldest();
        if (it == cache_.end()) return std::nullopt;
        return it->second.lastUsed;
      },
      [&] {
        if (const auto it = oldest(); it != cache_.end()) Drop(it);
      });
}

void SdlDrawDevice::BeginFrame(int width, int height, Color clear) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  // The bars around the game screen take the letterbox colour.
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  clipSet_ = false;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  const SDL_Color bars = ToSdl(kBarColor);
  SDL_SetRenderDrawColor(renderer_, bars.r, bars.g, bars.b, 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect vp{viewport_.x, viewport_.y, width_, height_};
  SDL_RenderSetViewport(renderer_, &vp);
  const SDL_Color c = ToSdl(clear);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  const SDL_Rect all{0, 0, width_, height_};
  SDL_RenderFillRect(renderer_, &all);
  frameOpen_ = true;
  finished_ = false;
}

void SdlDrawDevice::SetClip(const std::optional<IntRect>& clip) {
  if (!clip) {
    if (clipSet_) SDL_RenderSetClipRect(renderer_, nullptr);
    clipSet_ = false;
    return;
  }
  if (clipSet_ && clip_ == *clip) return;
  // Screen rectangles count y from the bottom; SDL counts from the top of the viewport.
  const SDL_Rect r{clip->x0, height_ - clip->y1, clip->x1 - clip->x0, clip->y1 - clip->y0};
  SDL_RenderSetClipRect(renderer_, &r);
  clipSet_ = true;
  clip_ = *clip;
}

void SdlDrawDevice::DrawQuad(const Quad& q) {
  if (!frameOpen_ || q.tint.a <= 0.0f) return;
  std::optional<IntRect> clip;
  if (q.clip) {
    clip = q.clip->Intersect({0, 0, width_, height_});
    if (clip->empty()) return;
  }
  SetClip(clip);
  if (!q.texture) {
    DrawSolid(q);
    return;
  }
  if (q.texture->empty()) return;
  // Art outside its clip (a button scrolled out of its list) or the screen is not uploaded, nor
  // decoded if it never was.
  if (!QuadMayDraw(q, width_, height_)) return;
  const Entry* e = Upload(*q.texture);
  if (e && e->texture) DrawTextured(q, *e);
}

void SdlDrawDevice::DrawTextured(const Quad& q, const Entry& e) {
  const Texture& t = *q.texture;
  IntRect src;
  glm::mat3 m;
  if (!StoredSource(q, t, src, m)) return;
  // Only the visible part of the source is drawn: `vis`, at `off` inside the source rectangle.
  const IntRect vis = src.Intersect(e.box);
  if (vis.empty()) return;
  const glm::vec2 off(float(vis.x0 - src.x0), float(vis.y0 - src.y0));
  const float vw = float(vis.x1 - vis.x0), vh = float(vis.y1 - vis.y0);
  const SDL_Color tint = ToSdl(q.tint);
  const float H = float(height_);

  if (std::fabs(m[0][1]) < kEpsilon && std::fabs(m[1][0]) < kEpsilon) {
    glm::vec2 a(m * glm::vec3(off, 1)), b(m * glm::vec3(off.x + vw, off.y + vh, 1));
    const bool unscaled =
        std::fabs(std::fabs(m[0][0]) - 1.0f) < 1e-4f && std::fabs(std::fabs(m[1][1]) - 1.0f) < 1e-4f;
    if (unscaled) {
      // Whole pixels, as the software device places unscaled art.
      const glm::vec2 shift(std::floor(m[2][0] + 0.5f) - m[2][0], std::floor(m[2][1] + 0.5f) - m[2][1]);
      a += shift;
      b += shift;
    }
    const glm::vec2 lo = glm::min(a, b), hi = glm::max(a, b);
    // In the uploaded box, rows run top-down.
    const SDL_Rect s{vis.x0 - e.box.x0, e.box.y1 - vis.y1, vis.x1 - vis.x0, vis.y1 - vis.y0};
    const SDL_FRect d{lo.x, H - hi.y, hi.x - lo.x, hi.y - lo.y};
    int flip = SDL_FLIP_NONE;
    if (m[0][0] < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (m[1][1] < 0) flip |= SDL_FLIP_VERTICAL;
    SDL_SetTextureColorMod(e.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(e.texture, tint.a);
    SDL_RenderCopyExF(renderer_, e.texture, &s, &d, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    return;
  }

  // Rotated or sheared: two triangles. Texture coordinates run top-down in SDL.
  SDL_SetTextureColorMod(e.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(e.texture, 255);
  const float bw = float(e.box.x1 - e.box.x0), bh = float(e.box.y1 - e.box.y0);
  const glm::vec2 corners[4] = {{0, 0}, {vw, 0}, {vw, vh}, {0, vh}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    const glm::vec2 p(m * glm::vec3(off + corners[i], 1.0f));
    v[i].position = {p.x, H - p.y};
    v[i].color = tint;
    v[i].tex_coord = {(float(vis.x0 - e.box.x0) + corners[i].x) / bw,
                      (float(e.box.y1 - vis.y0) - corners[i].y) / bh};
  }
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, e.texture, v, 4, kIndices, 6);
}

void SdlDrawDevice::DrawSolid(const Quad& q) {
  const glm::mat3& m = q.toScreen;
  const SDL_Color c = ToSdl(q.tint);
  const float H = float(height_);
  if (std::fabs(m[0][1]) < kEpsilon && std::fabs(m[1][0]) < kEpsilon) {
    glm::vec2 a(m * glm::vec3(0, 0, 1)), b(m * glm::vec3(q.source.width, q.source.height, 1));
    glm::vec2 lo = glm::min(a, b), hi = glm::max(a, b);
    const IntRect r = IntRect::FromRect({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
    if (r.empty()) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_Rect rect{r.x0, height_ - r.y1, r.x1 - r.x0, r.y1 - r.y0};
    SDL_RenderFillRect(renderer_, &rect);
    return;
  }
  const glm::vec2 corners[4] = {
      {0, 0}, {q.source.width, 0}, {q.source.width, q.source.height}, {0, q.source.height}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    const glm::vec2 p(m * glm::vec3(corners[i], 1.0f));
    v[i].position = {p.x, H - p.y};
    v[i].color = c;
    v[i].tex_coord = {0, 0};
  }
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, nullptr, v, 4, kIndices, 6);
}

void SdlDrawDevice::EndFrame() {
  if (!frameOpen_) return;
  UploadsAhead::Clear();  // art prepared ahead that this frame did not draw
  frameOpen_ = false;
  finished_ = true;
  presented_ = false;
  ++frame_;
  if (frame_ % kEvictEvery == 0) Evict();
  EnforceBudget();
}

std::shared_ptr<Texture> SdlDrawDevice::CaptureFrame() const {
  if (capturedFrame_ == frame_ && captured_) return std::make_shared<Texture>(*captured_);
  if (!finished_ || presented_) {
    if (finished_ && !warnedLateCapture_) {
      Log::Warning(
          "Frame capture asked for after the frame was shown; capture at the end of the frame instead");
      warnedLateCapture_ = true;
    }
    return std::make_shared<Texture>();
  }
  auto t = std::make_shared<Texture>(width_, height_);
  if (width_ > 0 && height_ > 0 &&
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, t->Bytes(), int(t->RowBytes())) !=
          0) {
    Log::Warning(std::string("Frame could not be read back: ") + SDL_GetError());
    return std::make_shared<Texture>();
  }
  t->Apply();
  captured_ = t;
  capturedFrame_ = frame_;
  return std::make_shared<Texture>(*captured_);
}

void SdlDrawDevice::Present() {
  SDL_RenderPresent(renderer_);
  presented_ = true;
}

bool SdlDrawDevice::PresentPicture(const Texture& frame) {
  const int w = frame.width(), h = frame.height();
  if (w <= 0 || h <= 0 || w != viewport_.width || h != viewport_.height) return false;
  SDL_Texture* picture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!picture) return false;
  // Blended like the art of the device's own frames, so that the renderer's first frame after it
  // finds the way it draws textures ready.
  SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
  const bool drawn = SDL_UpdateTexture(picture, nullptr, frame.Bytes(), int(frame.RowBytes())) == 0;
  if (drawn) {
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipSet_ = false;
    const SDL_Color bars = ToSdl(kBarColor);
    SDL_SetRenderDrawColor(renderer_, bars.r, bars.g, bars.b, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect screen{viewport_.x, viewport_.y, w, h};
    SDL_RenderCopy(renderer_, picture, nullptr, &screen);
    SDL_RenderPresent(renderer_);
  }
  SDL_DestroyTexture(picture);
  return drawn;
}

}  // namespace eng
