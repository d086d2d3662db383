// KeepLook: the wardrobe's "keep this look" control. A tap waits for the frame to be drawn, takes
// the doll's part of it as the look's small picture (written first, atomically), then keeps the
// look in the settings store (written with the frame's other changes), and says so on the notice
// line. A picture that cannot be taken or written is logged and the look is kept with a plain
// card: the outfit matters more to the player than its picture.
//
// When the wardrobe is first shown it also puts on the look chosen in the menu's "My looks", if any.
#pragma once

#include <string>

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"

namespace game {

class PhotoNotice;

class KeepLook : public eng::Component {
 public:
  eng::Ref<eng::GameObject> doll;  // the part of the screen the picture shows
  eng::Ref<PhotoNotice> notice;

  static constexpr const char* kKept = "Look kept! Find it in My looks.";

  void Keep();
  static void Describe(eng::TypeBuilder<KeepLook>& t);

 protected:
  void Update() override;

 private:
  eng::Routine TakeAndKeep();
  bool busy_ = false;
  int updates_ = 0;  // a second tap before the first is kept adds nothing
};

// Milliseconds since 1970 by the system clock (a look's id).
long long NowMs();

}  // namespace game
