// GameManager: dressing the doll, undo, taking everything off, default hair, confetti.
#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "game/audio/Audio.hpp"
#include "game/economy/AdsUnlock.hpp"
#include "game/model/GameModel.hpp"
#include "game/wardrobe/ClothButton.hpp"
#include "game/wardrobe/ClothImage.hpp"
#include "game/wardrobe/GameManager.hpp"

namespace game {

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
    copy->SetActive(false);
  }
}

ClothImage* GameManager::LayerOf(const std::string& categoryName) const {
  for (auto& layer : clothImages)
    if (layer && layer->gameObject().name() == categoryName) return layer.get();
  return nullptr;
}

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
  if (item->unlocked) {
    TakeOn(item, true);
    PlaySound("click");
    return;
  }
  // A locked item is tried on and offered for coins or a video.
  if (AdsUnlock* panel = adsUnclock.get()) {
    panel->Init(item);
    panel->DisableForNonPresent();
    return;
  }
  eng::Log::Info("No unlock offer for " + item->id + ": the offer panel is not in this scene");
}

void GameManager::OnTakeOffAll() {
  auto layers = clothImages;
  for (auto& layer : layers)
    if (layer) layer->TakeOff(true);
  TakeOnDefHair();
  // The default hair is a step of the same frame, so undo takes it off again before it puts
  // back what was worn: a doll that wore the default hair keeps it, a bald one is bald again.
  for (auto& layer : clothImages)
    if (layer && layer->gameObject().activeSelf()) layer->AddUndoTakeOn();
}

void GameManager::OnUndo() {
  auto& history = Model(*this).session.history();
  // Steps of a wardrobe that has since been left can never be acted on: drop them first.
  std::erase_if(history, [](const HistoryRecord& r) { return !r.clothImage; });
  if (history.empty()) return;
  long long f = history.back().frameCount;
  size_t before = history.size();
  std::vector<HistoryRecord> group;
  for (auto& r : history)
    if (r.frameCount == f) group.push_back(r);
  // Undone last step first, so that a layer changed twice in the frame ends as it was before it.
  for (auto it = group.rbegin(); it != group.rend(); ++it) {
    const HistoryRecord& r = *it;
    ClothImage* layer = r.clothImage.get();
    if (!layer) continue;
    if (r.actionType == HistoryRecord::ActionType::TakeOn) {
      layer->TakeOff(false);
    } else {
      layer->TakeOn(r.clothingItem, false);
    }
  }
  // Keep every other step, and the steps that reversing has just recorded.
  std::vector<HistoryRecord> kept;
  for (size_t i = 0; i < history.size(); ++i)
    if (i >= before || history[i].frameCount != f) kept.push_back(history[i]);
  history = std::move(kept);
}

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
  clothImage->TakeOff(false);
  clothImage->TakeOn(priv, false);
}

}  // namespace game
