// PictureCounter: the number of the next doll-gallery picture, kept in the settings store under
// "iter" (0 when absent); this is the only code that reads or writes that key. It only ever goes
// up, by one for each picture that has been written in full; deleting a picture does not lower it.
#pragma once

#include "engine/core/Event.hpp"

namespace game {

class PictureCounter {
 public:
  static constexpr const char* kIterKey = "iter";

  // The number the next picture gets; on a fresh store "iter" is written as 0 first. A stored
  // value below 0 (an edited settings file) counts as 0.
  int Next();
  // A picture numbered `written` is in place: the next one gets written + 1.
  void Advance(int written);

  eng::Event<int> changed;  // the new value of "iter"
};

}  // namespace game
