// PopUp / PopUp2: yes/no pop-ups of the UI kit. A click on either button runs the caller's
// action and then destroys the pop-up, so each instance serves one answer. PopUp fills
// plain text labels, PopUp2 rich text labels.
#pragma once

#include <string>

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"
#include "game/kit/BackButtonManager.hpp"

namespace eng {
class Text;
class Button;
}  // namespace eng

namespace game {

class PopUpBase : public eng::Component {
 public:
  eng::Ref<eng::Text> titile;
  eng::Ref<eng::Button> yes;
  eng::Ref<eng::Text> yesText;
  eng::Ref<eng::Button> no;
  eng::Ref<eng::Text> noText;

  // Never removes listeners: calling it twice adds the actions twice.
  void Init(const std::string& title, Action yesAction, const std::string& yesString, Action noAction,
            const std::string& noString);

  template <class T>
  static void DescribeFields(eng::TypeBuilder<T>& t);

 protected:
  explicit PopUpBase(bool richText) : richText_(richText) {}

 private:
  void Fill(eng::Text* label, const std::string& s) const;
  bool richText_;
};

class PopUp : public PopUpBase {
 public:
  PopUp() : PopUpBase(false) {}
  static void Describe(eng::TypeBuilder<PopUp>& t);
};

class PopUp2 : public PopUpBase {
 public:
  PopUp2() : PopUpBase(true) {}
  static void Describe(eng::TypeBuilder<PopUp2>& t);
};

}  // namespace game
