// FillWindowWhileShown: while its object is shown, the game's screen is the whole window rather
// than the 9:16 letterbox (in a window wider than tall; see ScreenFill and ScreenShape). For a
// screen of the game with a landscape layout of its own: the backends lay the screen out anew from
// the next frame on, and give the letterbox back once the object is hidden or destroyed.
// minAspect and maxAspect (width / height) are the narrowest and widest screens its layout holds
// up at; beyond them the window gets bars.
#pragma once

#include "engine/core/Component.hpp"

namespace eng {

class FillWindowWhileShown : public Component {
 public:
  float minAspect = 16.0f / 10.0f;
  float maxAspect = 2.0f;

  static void Describe(TypeBuilder<FillWindowWhileShown>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng
