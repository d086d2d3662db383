/*
 * Shows a line of text and hides it after a wait, with a generation count that lets only the
 * newest wait do the hiding.
 */
#include "game/photo/PhotoNotice.hpp"

#include "engine/ui/Text.hpp"

namespace game {

void PhotoNotice::Describe(eng::TypeBuilder<PhotoNotice>& t) {
  t.Field("label", &PhotoNotice::label);
  t.Field("seconds", &PhotoNotice::seconds);
}

void PhotoNotice::Show(const std::string& text) {
  shown_ = text;
  if (label) label->text = text;
  gameObject().SetActive(true);
  // A second Show makes the count 2, so the wait started with 1 ends without hiding the newer
  // text.
  StartCoroutine(HideLater(++generation_));
}

eng::Routine PhotoNotice::HideLater(int generation) {
  co_await eng::SecondsRealtime{seconds};
  if (generation != generation_) co_return;  // a newer line is up
  gameObject().SetActive(false);
}

}  // namespace game
