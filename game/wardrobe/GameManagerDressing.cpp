// GameManager: dressing the doll, undo and redo, taking everything off, default hair, confetti.
// What is worn is the session's outfit; these forward to it, and OnOutfitChanged shows it.
#include <algorithm>
#include <limits>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "game/audio/Audio.hpp"
#include "game/model/DressUp.hpp"
#include "game/model/GameModel.hpp"
#include "game/wardrobe/CategoryButton.hpp"
#include "game/wardrobe/ClothButton.hpp"
#include "game/wardrobe/ClothImage.hpp"
#include "game/wardrobe/GameManager.hpp"
#include "game/wardrobe/UnlockOffer.hpp"

namespace game {

// Makes one layer per name in the layer order and puts each last among its siblings, so that they
// end up in that order. It also links the items to their layer, so clothes must be filled first.
// Items of "bg" get no layer.
void GameManager::CreateClothImages() {
  if (!clothImageTemplate) return;
  eng::GameObject& tmpl = clothImageTemplate->gameObject();
  for (const std::string& name : ClothingImagesOrder()) {
    if (name == "bg") continue;
    eng::GameObject* copy = engine().Instantiate(tmpl, tmpl.parent());
    copy->SetName(name);
    copy->SetAsLastSibling();
    auto* layer = copy->GetComponent<ClothImage>();
    clothImages.emplace_back(layer);
    copy->SetActive(true);
    for (auto& item : clothes)
      if (item->categoryName == name) item->clothImage = layer;
    // Nothing is worn yet, so the layer starts hidden; ClothImage::Show switches it on.
    copy->SetActive(false);
  }
}

ClothImage* GameManager::LayerOf(const std::string& categoryName) const {
  for (auto& layer : clothImages)
    if (layer && layer->gameObject().name() == categoryName) return layer.get();
  return nullptr;
}

// Finds the layer by the item's category and leaves the rest to it, including taking the item off
// if it is already worn. An item without a layer, such as one of "bg", is only logged.
void GameManager::TakeOn(const ItemPtr& item, bool canUndo) {
  if (!item) return;
  ClothImage* layer = LayerOf(item->categoryName);
  if (!layer) {
    eng::Log::Warning("No layer to wear " + item->id + " on");
    return;
  }
  layer->TakeOn(item, canUndo);
}

void GameManager::TakeOn(ClothButton* clothButton, bool canUndo) {
  if (clothButton) TakeOn(clothButton->cloth, canUndo);
}

void GameManager::OnChooseItem(ClothButton* btn) {
  if (btn) OnChooseItem(btn->cloth);
}

void GameManager::OnChooseItem(const ItemPtr& item) {
  if (!item) return;
  if (item->unlocked()) {
    TakeOn(item, true);
    PlaySound(engine(), "click");
    return;
  }
  // A locked item is tried on and offered for coins or a video.
  if (UnlockOffer* panel = adsUnclock.get()) {
    panel->Offer(item, false);
    return;
  }
  eng::Log::Info("No unlock offer for " + item->id + ": the offer panel is not in this scene");
}

void GameManager::OnTakeOffAll() {
  // The loop runs over a copy, so a change to clothImages while the layers are being emptied
  // cannot invalidate it.
  auto layers = clothImages;
  for (auto& layer : layers)
    if (layer) layer->TakeOff(true);
  // This puts the hair on without recording a step; the loop below asks for the steps afterwards.
  TakeOnDefHair();
  // The default hair is a step of the same frame, so undo takes it off again before it puts
  // back what was worn: a doll that wore the default hair keeps it, a bald one is bald again.
  for (auto& layer : clothImages)
    if (layer) layer->AddUndoTakeOn();
}

void GameManager::OnUndo() {
  Model(*this).session.outfit.Undo();
}

bool GameManager::Redo() {
  return Model(*this).session.outfit.Redo(engine().time().frameCount);
}

bool GameManager::CanUndo() const {
  return Model(*this).session.outfit.CanUndo();
}

bool GameManager::CanRedo() const {
  return Model(*this).session.outfit.CanRedo();
}

// An empty id stands for nothing worn and gives null, as does an id that is not in the list.
ItemPtr GameManager::ItemById(const std::string& id) const {
  if (id.empty()) return nullptr;
  for (const ItemPtr& item : clothes)
    if (item->id == id) return item;
  return nullptr;
}

// Brings one layer into line with the outfit. An empty id clears the layer, and an unknown id
// clears it too, after a warning. If no layer has the name, the call ends before the tabs are
// refreshed.
void GameManager::OnOutfitChanged(const std::string& layerName, const std::string& after) {
  ClothImage* layer = LayerOf(layerName);
  if (!layer) return;
  ItemPtr item = ItemById(after);
  if (!after.empty() && !item)
    eng::Log::Warning("The outfit names " + after + ", which this wardrobe does not have");
  layer->Show(item);
  UpdateCategoryButtons();
}

// Expects that this hair is not already worn: the call ends in ClothImage::TakeOn, which takes off
// an item that is chosen twice. Without an entry for the girl, nothing is put on.
void GameManager::TakeOnDefHair() {
  const auto& defaultHair = DefaultHair();
  if (girlIndex < 0 || girlIndex >= static_cast<int>(defaultHair.size())) return;
  const std::string& id = defaultHair[girlIndex];
  for (auto& item : clothes) {
    if (item->id == id) {
      TakeOn(item, false);
      return;
    }
  }
}

// The first four effects play in pairs and the others singly: 0 or 1 plays both 0 and 1, 2 or 3
// plays both 2 and 3, and 5 plays only 5. The index check in play covers short lists, so with
// three effects a draw of 2 plays 2 and skips 3.
void GameManager::PlayParticlesOnClick() {
  int n = static_cast<int>(confeti.size());
  if (n == 0) return;
  int r = engine().random().Range(0, n);
  auto play = [&](int i) {
    if (i < n && confeti[i]) confeti[i]->Play();
  };
  if (r <= 1) {
    play(0);
    play(1);
  } else if (r <= 3) {
    play(2);
    play(3);
  } else {
    play(r);
  }
  eng::Log::Info("RANDOM VIBRAL - " + std::to_string(r));
}

void GameManager::ForceSwitchToPriv(const ItemPtr& priv, ClothImage* clothImage) {
  if (!clothImage) return;
  // Emptying the layer first keeps the next call from being taken as a second choice of the worn
  // item, which would remove it. If priv is null, the layer stays empty.
  clothImage->TakeOff(false);
  clothImage->TakeOn(priv, false);
}

void GameManager::DressMeUp() {
  // The draw starts at 1 because a dressUpSeed of 0 means that a new seed is wanted.
  DressMeUpWithSeed(dressUpSeed != 0 ? dressUpSeed
                                     : engine().random().Range(1, std::numeric_limits<int>::max()));
}

// The held categories and the unlock flags shape the result along with the seed, so repeating a
// logged seed gives the same outfit only if those are the same too.
void GameManager::DressMeUpWithSeed(int seed) {
  lastDressUpSeed_ = seed;
  GameModel& model = Model(*this);
  eng::Log::Info("Dress me up: seed " + std::to_string(seed) + ", " +
                 std::to_string(model.session.outfit.held().size()) + " categories held");
  DressUp::Dress(model.session.outfit, model.catalogue, model.unlocks, static_cast<uint64_t>(seed),
                 engine().time().frameCount);
  PlayParticlesOnClick();
}

// Flips the hold in the outfit first and then refreshes the tabs, so that they are redrawn after
// the new state is set.
void GameManager::ToggleHold(const std::string& category) {
  Outfit& outfit = Model(*this).session.outfit;
  outfit.SetHeld(category, !outfit.IsHeld(category));
  for (auto& tab : categoryButtons)
    if (tab) tab->UpdateLook();
}

}  // namespace game
