// GameManager: the coin label and purchases. The balance itself is the game model's wallet;
// every change of it (a purchase, a reward, a credit from anywhere) counts the label from the
// old to the new balance.
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/ui/Text.hpp"
#include "game/model/GameModel.hpp"
#include "game/wardrobe/ClothButton.hpp"
#include "game/wardrobe/GameManager.hpp"

namespace game {

namespace {
void ShowAmount(eng::Text* label, int amount) {
  if (label) label->text = std::to_string(amount);
}
}  // namespace

void GameManager::InitPlayerPrefMoney() {
  currentMoney = Model(*this).wallet.Balance();
  ShowAmount(moneyCount.get(), currentMoney);
}

void GameManager::OnBalanceChanged(int oldBalance, int newBalance) {
  currentMoney = newBalance;
  // Hidden (another screen is up), the wardrobe cannot count: it shows the new balance at once.
  if (!isActiveAndEnabled()) {
    ShowAmount(moneyCount.get(), newBalance);
    return;
  }
  StartCoroutine(MoneyTick(newBalance, oldBalance));
}

void GameManager::OnDisable() {
  // Hiding the wardrobe stops a count under way; its label must not stay between two balances.
  ShowAmount(moneyCount.get(), Model(*this).wallet.Balance());
}

void GameManager::AddMoney(int amount) {
  eng::Log::Info("ADDED " + std::to_string(amount) + " MONEY");
  Model(*this).wallet.Credit(amount);
}

bool GameManager::BuyWithMoney(int price, ClothButton* item) {
  // Without a live item button there is nothing to unlock: charge nothing.
  if (!item || !item->cloth) {
    eng::Log::Warning("A purchase without an item was refused; no coins were taken");
    return false;
  }
  if (currentMoney < price || !Model(*this).wallet.Spend(price)) {
    if (shopPanel) shopPanel->SetActive(true);
    return false;
  }
  eng::Log::Info("NEW AM = " + std::to_string(currentMoney) + " CURRMONEY" + std::to_string(currentMoney));
  if (moneyPs) moneyPs->Play();
  ItemPtr bought = item->cloth;
  UnlockCloth(bought);
  TakeOn(bought, true);
  return true;
}

void GameManager::UnlockCloth(const ItemPtr& clothToUnlock) {
  if (clothToUnlock) Model(*this).unlocks.Unlock(clothToUnlock->id);
}

void GameManager::OnItemUnlocked(const std::string& id) {
  // Every unlock (a purchase, a rewarded video, a present) shows on the item's button.
  for (auto& item : clothes)
    if (item->id == id)
      if (ClothButton* b = item->btn.get()) b->UpdateLock();
}

eng::Routine GameManager::MoneyTick(int newAmount, int currAmount) {
  float time = 0.0f;
  const float duration = 1.0f;
  while (time <= duration) {
    float t = time / duration;
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    // In doubles: the difference of two ints may not fit an int.
    const double shown = currAmount + static_cast<double>(t) * (static_cast<double>(newAmount) - currAmount);
    ShowAmount(moneyCount.get(), static_cast<int>(shown));
    time += engine().time().deltaTime;
    co_await eng::NextFrame{};
  }
  ShowAmount(moneyCount.get(), Model(*this).wallet.Balance());
}

void GameManager::DelPrefs() {
  DelPrefsNow();
}
void GameManager::DelPrefsNow() {
  Unlocks::ForgetEverything();
}

}  // namespace game
