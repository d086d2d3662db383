// TextRenderer: lays out and renders text into textures, using the game's rounded font
// (Quicksand Bold, found at run time by path) through the backend's FontRasterizer. Layout:
// rich-text runs (see RichText.hpp), word wrapping inside a box, nine-way alignment (each line
// aligned on its own), optional vertical truncation and line spacing. Rendered strings are cached, so
// labels that show the same text again cost nothing.
// Sizes are in layout units (canvas units); pixelScale turns them into texture pixels so
// text stays sharp on a scaled canvas. Main thread only.
#pragma once

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/Texture.hpp"
#include "engine/render/FontRasterizer.hpp"
#include "engine/render/RichText.hpp"

namespace eng {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

struct TextRequest {
  std::string text;
  TextStyle style;          // base style; its size is the font size
  float pixelScale = 1.0f;  // layout units -> pixels
  glm::vec2 box{0.0f};      // layout units
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  bool wrap = true;      // break lines that are wider than the box
  bool truncate = true;  // drop lines below the box (the first line always stays)
  float lineSpacing = 1.0f;
};

struct TextImage {
  std::shared_ptr<Texture> texture;  // none when there is nothing to draw
  glm::vec2 offset{0.0f};            // lower-left corner inside the box, layout units
  glm::vec2 size{0.0f};              // the texture's size in layout units
};

class TextRenderer {
 public:
  static TextRenderer& Shared();
  ~TextRenderer();

  // False when the font could not be opened (text then draws nothing; logged once).
  bool available();
  // The font file the backend reads.
  const std::string& fontPath() const { return rasterizer_->fontPath(); }
  TextImage Render(const TextRequest& request);
  // Size of the laid-out text in layout units (no box limits when box is 0 on an axis).
  glm::vec2 Measure(const TextRequest& request);
  size_t cachedCount() const { return cache_.size(); }
  // Called by the draw system once a frame is drawn: pictures dropped from the cache while the
  // frame was recorded are let go only now, as the recorded frame still draws them.
  static void FrameDrawn();

 private:
  TextRenderer();
  struct Layout;
  FontFace* Font(int pixels, bool bold, bool italic);
  Layout LayoutText(const TextRequest& request);
  TextImage Draw(const TextRequest& request);

  std::unique_ptr<FontRasterizer> rasterizer_;  // outlives the fonts it opened
  bool initialised_ = false;
  bool warned_ = false;
  std::map<int, std::unique_ptr<FontFace>> fonts_;  // none for a font that did not open
  struct Cached {
    TextImage image;
    unsigned long long lastUse;
  };
  std::unordered_map<std::string, Cached> cache_;
  std::vector<TextImage> evicted_;  // dropped from the cache during the frame being drawn
  unsigned long long useCounter_ = 0;
};

}  // namespace eng
