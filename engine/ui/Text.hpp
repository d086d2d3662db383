// Text: a label drawn inside its rectangle with the game's font. Plain or rich text
// (<b>, <i>, <color=#rrggbb>, <size=N>), font size in canvas units, colour, nine-way
// alignment, word wrapping at the rectangle's width (horizontalOverflow Overflow turns it off)
// and dropping lines below the rectangle (verticalOverflow Overflow keeps them).
// The text is rendered at the canvas's pixel scale, so it stays sharp on any screen.
#pragma once

#include <string>

#include "engine/render/TextRenderer.hpp"
#include "engine/ui/Graphic.hpp"

namespace eng {

class Text : public Graphic {
 public:
  enum class HorizontalWrapMode { Wrap, Overflow };
  enum class VerticalWrapMode { Truncate, Overflow };
  enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

  std::string text;
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool supportRichText = true;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  float lineSpacing = 1.0f;

  void Render(const RenderContext& ctx) override;
  // Width and height the text needs (wrapping at the current width), in canvas units.
  glm::vec2 preferredSize() const;

  static void Describe(TypeBuilder<Text>& t);

 private:
  TextRequest Request(float pixelScale) const;
};

}  // namespace eng
