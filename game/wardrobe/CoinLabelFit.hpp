// CoinLabelFit: keeps the coin balance readable inside its box whatever its size. When the
// label's text changes, the font is shrunk step by step down to minFontSize until the text
// fits the label's width; a number that still does not fit is abbreviated (12.3K, 2.1B) and
// fitted again. It runs in the late phase, after the wallet's counting routine has written
// this frame's number, so the frame never shows an unfitted balance.
#pragma once

#include <string>

#include "engine/core/FieldTraits.hpp"
#include "game/kit/LateUpdater.hpp"

namespace eng {
class Text;
}

namespace game {

// A whole number in at most four significant characters plus a unit: 999, 1.2K, 12.3K,
// 123K, 2.1B, ... (truncated, never rounded up, so 999999 reads 999K, not 1000K).
std::string AbbreviateCount(long long value);

class CoinLabelFit : public LateUpdater {
 public:
  eng::Ref<eng::Text> label;  // none: the Text on this object
  int minFontSize = 36;

  static void Describe(eng::TypeBuilder<CoinLabelFit>& t);

 protected:
  void LateUpdate() override;

 private:
  // Sets the largest font size from the configured one down to minFontSize at which the
  // text fits; false if none does (the label is then at minFontSize).
  bool FitSize(eng::Text& l) const;

  int baseSize_ = 0;
  std::string shown_;
  bool haveShown_ = false;
};

}  // namespace game
