/*
 * Swaps the map figure's sprite for the dark or light look by the parity of the chosen girl's
 * index, then rescales the object. The placeholder's height is measured in world space and the new
 * sprite's in its own units; their quotient becomes the local scale. Without a renderer or a look
 * the object stays untouched.
 */
#include "game/map/SetPlayerModel.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/render/SpriteField.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/model/GameModel.hpp"

namespace game {
namespace {

// Height of the sprite's rectangle as the object's transform puts it into the world.
float WorldHeight(const eng::SpriteRenderer& renderer) {
  const eng::Rect b = renderer.sprite->bounds();
  const eng::Transform& t = renderer.transform();
  float low = 0, high = 0;
  bool first = true;
  // All four corners are transformed because a rotation can make any of them the highest: a 2 by 1
  // rectangle turned 90 degrees is 2 high.
  for (glm::vec2 corner : {b.min(), glm::vec2(b.x, b.y + b.height), b.max(), glm::vec2(b.x + b.width, b.y)}) {
    const float y = t.TransformPoint({corner, 0.0f}).y;
    low = first ? y : std::min(low, y);
    high = first ? y : std::max(high, y);
    first = false;
  }
  return high - low;
}

}  // namespace

void SetPlayerModel::Describe(eng::TypeBuilder<SetPlayerModel>& t) {
  t.Field("darkSprite", &SetPlayerModel::darkSprite);
  t.Field("lightSprite", &SetPlayerModel::lightSprite);
}

void SetPlayerModel::Start() {
  auto* renderer = gameObject().GetComponent<eng::SpriteRenderer>();
  if (!renderer) return;
  const GameModel& model = Model(*this);
  const int girlIndex = model.session.GirlIndex(model.catalogue);
  const std::shared_ptr<eng::Sprite>& look = girlIndex % 2 != 0 ? darkSprite : lightSprite;
  if (!look) {
    eng::Log::Warning("The map figure has no sprite for girl " + std::to_string(girlIndex));
    return;
  }
  // Measured before the swap, since WorldHeight reads the renderer's current sprite. With no
  // placeholder, both halves match and the scale becomes 1.
  const float oldHalf = renderer->sprite ? WorldHeight(*renderer) / 2.0f : look->bounds().height / 2.0f;
  renderer->sprite = look;
  const float newHalf = look->bounds().height / 2.0f;
  if (newHalf <= 0) return;
  // A placeholder 3 units high and a look of 2 give a scale of 1.5.
  const float s = (2.0f * oldHalf) / (2.0f * newHalf);
  transform().SetLocalScale({s, s, s});
}

}  // namespace game
