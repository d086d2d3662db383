// Rich text: text with inline style tags, split into runs of one style each.
// Tags: <b>..</b>, <i>..</i>, <color=#rrggbb>..</color> (also #rrggbbaa and a few colour
// names), <size=N>..</size>. Tags nest; a closing tag ends the innermost tag of its kind.
// Anything that is not a well-formed tag is kept as text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.hpp"

namespace eng {

struct TextStyle {
  bool bold = false;
  bool italic = false;
  Color color = Color::White();
  float size = 14.0f;
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct TextRun {
  std::string text;
  TextStyle style;
};

// Runs of `text` starting from style `base`. With `rich` false the whole text is one run.
std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base, bool rich = true);

}  // namespace eng
