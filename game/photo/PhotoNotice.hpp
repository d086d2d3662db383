// PhotoNotice: a short line on the final frame that tells the player what became of the picture
// (saved, and where; or that saving or sharing did not work and what to do instead). Show puts
// the text up for `seconds` of real time (an interstitial pausing the game does not eat it),
// replacing a line still shown.
#pragma once

#include <string>

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"

namespace eng {
class Text;
}

namespace game {

class PhotoNotice : public eng::Component {
 public:
  eng::Ref<eng::Text> label;
  float seconds = 4.0f;

  void Show(const std::string& text);
  const std::string& shown() const { return shown_; }

  static void Describe(eng::TypeBuilder<PhotoNotice>& t);

 private:
  eng::Routine HideLater(int generation);
  std::string shown_;
  int generation_ = 0;
};

}  // namespace game
