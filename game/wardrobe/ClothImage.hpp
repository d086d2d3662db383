// ClothImage: one worn layer of the doll, showing at most one item of its category.
// Its scene object is named after the category and is shown exactly while something is
// worn. HistoryRecord, one undo step, lives here too.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/FieldTraits.hpp"
#include "game/wardrobe/ClothingItem.hpp"

namespace eng {
class Image;
}

namespace game {

class GameManager;
class ClothImage;

struct HistoryRecord {
  enum class ActionType { TakeOn = 0, TakeOff = 1 };

  eng::Ref<ClothImage> clothImage;  // reads none once its scene is gone
  ItemPtr clothingItem;             // the item taken off; none for a put-on step
  ActionType actionType;
  long long frameCount;  // steps of one frame are undone together

  HistoryRecord(eng::Ref<ClothImage> clothImage, ItemPtr clothingItem, ActionType actionType,
                long long frameCount)
      : clothImage(std::move(clothImage)),
        clothingItem(std::move(clothingItem)),
        actionType(actionType),
        frameCount(frameCount) {}
};

class ClothImage : public eng::Component {
 public:
  static constexpr const char* kNothingWorn = "no clothing on this chick";

  eng::Ref<eng::Image> img;
  std::string clothName;
  eng::Ref<GameManager> gameManager;
  ItemPtr currentCloth;
  // The undo history, kept by the session of the game model; only undo removes records from it,
  // and leaving the wardrobe clears it.
  std::vector<HistoryRecord>& history() const;

  // Puts the item on, or takes it off if it is the item already worn (which records a
  // take-off step whatever canUndo says).
  void TakeOn(const ItemPtr& item, bool canUndo);
  void TakeOff(bool canUndo);
  void AddUndoTakeOn();
  void AddUndoTakeOff();

  static void Describe(eng::TypeBuilder<ClothImage>& t);
};

}  // namespace game
