// ClothImage: one worn layer of the doll, showing at most one item of its category. Its scene
// object is named after the category and is shown exactly while something is worn. What it
// wears is the session's outfit (game model): TakeOn and TakeOff ask the model, and the
// wardrobe controller hands every change of the outfit back to Show.
#pragma once

#include <string>

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"
#include "game/wardrobe/ClothingItem.hpp"

namespace eng {
class Image;
}

namespace game {

class GameManager;

class ClothImage : public eng::Component {
 public:
  static constexpr const char* kNothingWorn = "no clothing on this chick";

  eng::Ref<eng::Image> img;
  std::string clothName;  // the id shown, or kNothingWorn
  eng::Ref<GameManager> gameManager;
  ItemPtr currentCloth;  // the item shown; none while the layer is empty

  // The layer's name in the outfit: its category.
  const std::string& layer() const { return gameObject().name(); }

  // Puts the item on, or takes it off if it is the item already worn (which records a
  // take-off step whatever canUndo says). With canUndo, a put-on step and confetti.
  void TakeOn(const ItemPtr& item, bool canUndo);
  void TakeOff(bool canUndo);
  // A put-on step for what the layer wears now.
  void AddUndoTakeOn();

  // Shows `item` (none: the layer empties and hides), as the outfit now has it.
  void Show(const ItemPtr& item);

  static void Describe(eng::TypeBuilder<ClothImage>& t);
};

}  // namespace game
