#include "engine/desktop/UploadEdges.hpp"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace eng {

IntRect VisibleBox(const Texture& t, int margin) {
  int r0 = t.height(), r1 = -1, c0 = t.width(), c1 = -1;
  for (int r = 0; r < t.height(); ++r) {
    const Color32* row = t.Row(r);
    int first = -1, last = -1;
    for (int x = 0; x < t.width(); ++x)
      if (row[x].a != 0) {
        first = x;
        break;
      }
    if (first < 0) continue;
    for (int x = t.width() - 1; x >= first; --x)
      if (row[x].a != 0) {
        last = x;
        break;
      }
    r0 = std::min(r0, r), r1 = std::max(r1, r);
    c0 = std::min(c0, first), c1 = std::max(c1, last);
  }
  if (r1 < 0) return {};
  // Memory rows count from the top; the box counts y from the bottom.
  const IntRect box{c0 - margin, t.height() - 1 - r1 - margin, c1 + 1 + margin, t.height() - r0 + margin};
  return box.Intersect({0, 0, t.width(), t.height()});
}

void BleedTransparentEdges(uint8_t* rgba, int width, int height) {
  if (width <= 0 || height <= 0) return;
  const size_t rowBytes = size_t(width) * 4;
  // Opaque art has nothing to bleed into. The look stops at the first pixel that is not opaque
  // (near the start in art with any transparency); two pixels at a time, alphas in bytes 3 and 7.
  constexpr uint64_t kAlphas = 0xff000000ff000000ull;
  const size_t n = size_t(width) * size_t(height);
  size_t i = 0;
  for (uint64_t w; i + 2 <= n; i += 2) {
    std::memcpy(&w, rgba + i * 4, sizeof w);
    if ((w & kAlphas) != kAlphas) break;
  }
  if (i + 2 > n && (i == n || rgba[i * 4 + 3] == 255)) return;
  // Only fully transparent pixels change, and only visible ones are read: working in place
  // reads the same values as working from a copy. spread[y % 3][x]: the pixel at x of row y or
  // one of its left and right neighbours is visible; a transparent pixel with no visible pixel
  // in its 3 x 3 neighbourhood keeps its colour.
  // Padded by 8 zero bytes so that blocks of 8 can be read past the row's end.
  const size_t stride = size_t(width) + 8;
  std::vector<uint8_t> spread(stride * 3, 0);
  bool any[3] = {false, false, false};  // the spread row has a visible pixel
  auto spreadRow = [&](int y) {
    uint8_t* out = spread.data() + size_t(y % 3) * stride;
    const uint8_t* row = rgba + rowBytes * size_t(y);
    uint8_t seen = 0;
    for (int x = 0; x < width; ++x) seen |= out[x] = row[x * 4 + 3] != 0;
    any[y % 3] = seen != 0;
    if (!seen) return;
    uint8_t previous = 0;
    for (int x = 0; x < width; ++x) {
      const uint8_t here = out[x];
      out[x] = previous | here | (x + 1 < width ? out[x + 1] : 0);
      previous = here;
    }
  };
  auto block = [](const uint8_t* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
  };
  spreadRow(0);
  if (height > 1) spreadRow(1);
  for (int y = 0; y < height; ++y) {
    if (y + 1 < height && y > 0) spreadRow(y + 1);
    const bool hasAbove = y > 0 && any[(y - 1) % 3], hasBelow = y + 1 < height && any[(y + 1) % 3];
    if (!any[y % 3] && !hasAbove && !hasBelow) continue;  // nothing visible within reach
    const uint8_t* above = hasAbove ? spread.data() + size_t((y - 1) % 3) * stride : nullptr;
    const uint8_t* here = spread.data() + size_t(y % 3) * stride;
    const uint8_t* below = hasBelow ? spread.data() + size_t((y + 1) % 3) * stride : nullptr;
    const int y0 = std::max(y - 1, 0), y1 = std::min(y + 1, height - 1);
    uint8_t* out = rgba + rowBytes * size_t(y);
    for (int x = 0; x < width; ++x) {
      if ((x & 7) == 0 &&
          (block(here + x) | (above ? block(above + x) : 0) | (below ? block(below + x) : 0)) == 0) {
        x += 7;  // eight pixels with nothing visible around them
        continue;
      }
      if (out[x * 4 + 3] != 0) continue;
      if (!(here[x] | (above ? above[x] : 0) | (below ? below[x] : 0))) continue;
      unsigned r = 0, g = 0, b = 0, n = 0;
      const int x0 = std::max(x - 1, 0), x1 = std::min(x + 1, width - 1);
      for (int j = y0; j <= y1; ++j) {
        const uint8_t* nrow = rgba + rowBytes * size_t(j);
        for (int i = x0; i <= x1; ++i) {
          const uint8_t* p = nrow + i * 4;
          if (p[3] == 0) continue;
          r += p[0], g += p[1], b += p[2], ++n;
        }
      }
      if (n == 0) continue;
      out[x * 4 + 0] = uint8_t(r / n);
      out[x * 4 + 1] = uint8_t(g / n);
      out[x * 4 + 2] = uint8_t(b / n);
    }
  }
}

void CopyBoxRows(const Texture& t, const IntRect& box, int r0, int r1, uint8_t* out) {
  const size_t rowBytes = size_t(box.x1 - box.x0) * 4;
  const int firstRow = t.height() - box.y1;  // memory rows count from the top
  for (int r = r0; r < r1; ++r)
    std::memcpy(out + size_t(r - r0) * rowBytes, t.Row(firstRow + r) + box.x0, rowBytes);
}

UploadPixels PrepareUpload(const Texture& t) {
  UploadPixels p;
  p.box = VisibleBox(t, 1);
  if (p.box.empty()) return p;
  const int bw = p.box.x1 - p.box.x0, bh = p.box.y1 - p.box.y0;
  p.rgba.resize(size_t(bw) * 4 * size_t(bh));
  CopyBoxRows(t, p.box, 0, bh, p.rgba.data());
  BleedTransparentEdges(p.rgba.data(), bw, bh);
  return p;
}

namespace {

struct Kept {
  uint64_t version;
  UploadPixels pixels;
};

struct AheadStore {
  std::mutex mutex;
  std::unordered_map<const Texture*, Kept> kept;
};

AheadStore& Store() {
  static AheadStore store;
  return store;
}

}  // namespace

void UploadsAhead::Add(const Texture& t) {
  UploadPixels p = PrepareUpload(t);
  AheadStore& s = Store();
  std::lock_guard lock(s.mutex);
  s.kept[&t] = Kept{t.version(), std::move(p)};
}

std::optional<UploadPixels> UploadsAhead::Take(const Texture& t) {
  AheadStore& s = Store();
  std::lock_guard lock(s.mutex);
  const auto it = s.kept.find(&t);
  if (it == s.kept.end()) return std::nullopt;
  std::optional<UploadPixels> out;
  // Versions are unique in the process: an older version's pixels (or another picture's at the
  // same address) are never handed out.
  if (it->second.version == t.version()) out = std::move(it->second.pixels);
  s.kept.erase(it);
  return out;
}

void UploadsAhead::Clear() {
  AheadStore& s = Store();
  std::lock_guard lock(s.mutex);
  s.kept.clear();
}

}  // namespace eng
