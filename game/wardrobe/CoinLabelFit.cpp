/*
 * Fits a label to its width by trying smaller fonts, then by shortening the number. LateUpdate
 * acts only when the text differs from what it last left there; it calls FitSize and, if a whole
 * number still does not fit, AbbreviateCount and FitSize once more. The starting font size and the
 * last text are kept between frames.
 */
#include "game/wardrobe/CoinLabelFit.hpp"

#include <charconv>
#include <cstdlib>

#include "engine/ui/Text.hpp"

namespace game {

void CoinLabelFit::Describe(eng::TypeBuilder<CoinLabelFit>& t) {
  t.Field("label", &CoinLabelFit::label);
  t.Field("minFontSize", &CoinLabelFit::minFontSize);
}

std::string AbbreviateCount(long long value) {
  // The magnitude as unsigned, so that the most negative value has one too.
  const unsigned long long mag =
      value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  const std::string sign = value < 0 ? "-" : "";
  static constexpr struct {
    unsigned long long size;
    char letter;
  } kUnits[] = {{1000000000000000000ULL, 'E'}, {1000000000000000ULL, 'P'}, {1000000000000ULL, 'T'},
                {1000000000ULL, 'B'},          {1000000ULL, 'M'},          {1000ULL, 'K'}};
  for (const auto& u : kUnits) {
    if (mag < u.size) continue;
    // For 12345 the unit is 1000: whole is 12 and tenth is 345 / 100 = 3, giving "12.3K". From 100
    // up the tenth is dropped, so 123456 gives "123K".
    const unsigned long long whole = mag / u.size;
    const unsigned long long tenth = (mag % u.size) / (u.size / 10);
    std::string s = sign + std::to_string(whole);
    if (whole < 100 && tenth > 0) s += "." + std::to_string(tenth);
    return s + u.letter;
  }
  return sign + std::to_string(mag);
}

bool CoinLabelFit::FitSize(eng::Text& l) const {
  const float width = l.transform().rectSize().x;
  // Measured on one line: a balance is never wrapped.
  const auto wrap = l.horizontalOverflow;
  l.horizontalOverflow = eng::Text::HorizontalWrapMode::Overflow;
  bool fits = false;
  // A starting size already below minFontSize is not raised; the loop then tries that size alone.
  const int smallest = std::min(minFontSize, baseSize_);
  for (int size = baseSize_; size >= smallest; size -= 2) {
    l.fontSize = size;
    if (l.preferredSize().x <= width) {
      fits = true;
      break;
    }
  }
  if (!fits) l.fontSize = smallest;
  l.horizontalOverflow = wrap;
  return fits;
}

void CoinLabelFit::LateUpdate() {
  eng::Text* l = label ? label.get() : gameObject().GetComponent<eng::Text>();
  if (!l) return;
  if (haveShown_ && l->text == shown_) return;
  // Taken once, before the first shrink. Starting from the current size instead would keep the
  // text small after the number gets shorter.
  if (baseSize_ <= 0) baseSize_ = l->fontSize;
  if (!FitSize(*l)) {
    long long value = 0;
    const std::string& raw = l->text;
    const auto [end, ec] = std::from_chars(raw.data(), raw.data() + raw.size(), value);
    // The entire text must parse as a number, so an empty label or one such as "12.3K" keeps its
    // text.
    if (ec == std::errc() && end == raw.data() + raw.size()) {
      l->text = AbbreviateCount(value);
      FitSize(*l);
    }
  }
  // Stored after any shortening, so that the component's own change does not count as new text in
  // the next frame.
  shown_ = l->text;
  haveShown_ = true;
}

}  // namespace game
