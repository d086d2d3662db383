/*
 * Init fills the labels, wires both buttons and only then shows the pop-up. Null labels and
 * buttons are skipped.
 */
#include "game/kit/PopUp.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/FieldTraits.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

namespace game {

// Defined here, not in the header, so a further pop-up type needs its Describe in this file too.
template <class T>
void PopUpBase::DescribeFields(eng::TypeBuilder<T>& t) {
  t.Field("titile", &T::titile);
  t.Field("yes", &T::yes);
  t.Field("yesText", &T::yesText);
  t.Field("no", &T::no);
  t.Field("noText", &T::noText);
}
void PopUp::Describe(eng::TypeBuilder<PopUp>& t) {
  DescribeFields(t);
}
void PopUp2::Describe(eng::TypeBuilder<PopUp2>& t) {
  DescribeFields(t);
}

void PopUpBase::Fill(eng::Text* label, const std::string& s) const {
  if (!label) return;
  label->supportRichText = richText_;
  label->text = s;
}

void PopUpBase::Init(const std::string& title, Action yesAction, const std::string& yesString,
                     Action noAction, const std::string& noString) {
  // A weak handle, so a click after the pop-up is gone destroys nothing.
  eng::Ref<eng::GameObject> self(&gameObject());
  auto destroySelf = [self] {
    if (self) eng::Destroy(self.get());
  };
  Fill(titile.get(), title);
  if (yes) {
    // Added before destroySelf so that the caller's action is first in the list; without an action
    // the button just closes the pop-up.
    if (yesAction) yes->onClick.AddListener(yesAction);
    yes->onClick.AddListener(destroySelf);
  }
  Fill(yesText.get(), yesString);
  if (no && noAction) no->onClick.AddListener(noAction);
  Fill(noText.get(), noString);
  if (no) no->onClick.AddListener(destroySelf);
  gameObject().SetActive(true);
}

}  // namespace game
