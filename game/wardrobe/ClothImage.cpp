/*
 * Passes requests to wear or remove an item to the session's outfit, and draws the result on one
 * layer. TakeOn and TakeOff hand over the layer name, the kind of step and the frame number, and
 * leave the sprite alone. The picture, clothName and currentCloth change in Show, which runs when
 * the outfit reports a change.
 */
#include "game/wardrobe/ClothImage.hpp"

#include "engine/core/Engine.hpp"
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

void ClothImage::TakeOn(const ItemPtr& item, bool canUndo) {
  if (!item) return;
  // clothName is the id last shown, so choosing the worn item again ends here as a take-off.
  if (item->id == clothName) {
    TakeOff(true);
    return;
  }
  if (!gameManager) gameManager = engine().FindObjectOfType<GameManager>();
  if (canUndo && gameManager) gameManager->PlayParticlesOnClick();
  // With no manager in the scene the item is still put on, but no step is recorded.
  const bool record = canUndo && gameManager;
  Model(*this).session.outfit.PutOn(layer(), item->id, record ? Outfit::Step::Record : Outfit::Step::None,
                                    engine().time().frameCount);
}

void ClothImage::TakeOff(bool canUndo) {
  Model(*this).session.outfit.TakeOff(layer(), canUndo ? Outfit::Step::Record : Outfit::Step::None,
                                      engine().time().frameCount);
}

void ClothImage::AddUndoTakeOn() {
  Model(*this).session.outfit.RecordPutOn(layer(), engine().time().frameCount);
}

void ClothImage::Show(const ItemPtr& item) {
  // Holding the old item keeps it alive until its button has been refreshed, even if this layer
  // had the last reference.
  ItemPtr before = std::move(currentCloth);
  currentCloth = item;
  if (before)
    if (ClothButton* b = before->btn.get()) b->Show();
  if (!item) {
    gameObject().SetActive(false);
    clothName = kNothingWorn;
    return;
  }
  std::string path = item->GetPath();
  if (img) img->sprite = eng::Resources::LoadSprite(path);
  eng::Log::Info(path);
  clothName = item->id;
  gameObject().SetActive(true);
  if (ClothButton* b = item->btn.get()) b->Show();
}

}  // namespace game
