/*
 * Puts items on and off one layer of the doll and keeps the layer, the item flags, the buttons and
 * the undo history in agreement. TakeOn and TakeOff change isTakenOn before they refresh any
 * button, because the buttons choose their art from that flag. Undo steps go to the game model's
 * session, not into the layer itself.
 */
#include "game/wardrobe/ClothImage.hpp"

#include "engine/core/FieldTraits.hpp"

#include "engine/assets/Resources.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/Image.hpp"
#include "game/model/GameModel.hpp"
#include "game/wardrobe/ClothButton.hpp"
#include "game/wardrobe/GameManager.hpp"

namespace game {

void ClothImage::Describe(eng::TypeBuilder<ClothImage>& t) {
  t.Field("img", &ClothImage::img);
  t.Field("clothName", &ClothImage::clothName);
  t.Field("gameManager", &ClothImage::gameManager);
}

std::vector<HistoryRecord>& ClothImage::history() const {
  return Model(*this).session.history();
}

void ClothImage::TakeOn(const ItemPtr& item, bool canUndo) {
  if (!item) return;
  if (item->id == clothName) {
    TakeOff(true);
    return;
  }
  if (currentCloth) {
    currentCloth->isTakenOn = false;
    if (ClothButton* b = currentCloth->btn.get()) b->Show();
  }
  currentCloth = item;
  // Looked up on first use when the scene did not set it.
  if (!gameManager) gameManager = engine().FindObjectOfType<GameManager>();
  std::string path = item->GetPath();
  if (img) img->sprite = eng::Resources::LoadSprite(path);
  eng::Log::Info(path);
  clothName = item->id;
  gameObject().SetActive(true);
  if (canUndo && gameManager) {
    gameManager->PlayParticlesOnClick();
    AddUndoTakeOn();
  }
  item->isTakenOn = true;
  if (ClothButton* b = item->btn.get()) b->Show();
  if (gameManager) gameManager->UpdateCategoryButtons();
}

void ClothImage::TakeOff(bool canUndo) {
  // A hidden layer wears nothing, so a repeated call adds no second undo step.
  if (!gameObject().activeSelf()) return;
  gameObject().SetActive(false);
  // Recorded while currentCloth is still set, since the step stores that item.
  if (canUndo) AddUndoTakeOff();
  // Without this reset, putting the same item on again would match clothName in TakeOn and be
  // treated as taking it off.
  clothName = kNothingWorn;
  if (currentCloth) {
    currentCloth->isTakenOn = false;
    if (ClothButton* b = currentCloth->btn.get()) b->Show();
  }
  if (gameManager) gameManager->UpdateCategoryButtons();
  currentCloth = nullptr;
}

void ClothImage::AddUndoTakeOn() {
  history().emplace_back(eng::Ref<ClothImage>(this), nullptr, HistoryRecord::ActionType::TakeOn,
                         engine().time().frameCount);
}

void ClothImage::AddUndoTakeOff() {
  if (!currentCloth) return;
  history().emplace_back(eng::Ref<ClothImage>(this), currentCloth, HistoryRecord::ActionType::TakeOff,
                         engine().time().frameCount);
}

}  // namespace game
