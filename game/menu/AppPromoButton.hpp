// AppPromoButton: a promotion button for another app. Its bundle identifier is the whole name of
// the sprite its own image widget shows (read when its scene starts); OnClick opens that app's
// store page.
#pragma once

#include <string>

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"

namespace game {

class AppPromoButton : public eng::Component {
 public:
  void OnClick();
  const std::string& bundleId() const { return bundle; }

  static void Describe(eng::TypeBuilder<AppPromoButton>& t);

 protected:
  void Start() override;

 private:
  std::string bundle;
};

}  // namespace game
