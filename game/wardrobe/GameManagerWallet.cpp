// GameManager: the coin wallet. The balance is kept in the settings store under "money"
// and shown with a short counting animation after every change.
#include "engine/core/Log.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/storage/Prefs.hpp"
#include "engine/ui/Text.hpp"
#include "game/wardrobe/ClothButton.hpp"
#include "game/wardrobe/GameManager.hpp"

namespace game {

namespace {
constexpr const char* kMoneyKey = "money";
constexpr int kStartingMoney = 100;

void ShowAmount(eng::Text* label, int amount) {
  if (label) label->text = std::to_string(amount);
}
}  // namespace

void GameManager::InitPlayerPrefMoney() {
  if (!eng::Prefs::HasKey(kMoneyKey)) eng::Prefs::SetInt(kMoneyKey, kStartingMoney);
  currentMoney = eng::Prefs::GetInt(kMoneyKey, kStartingMoney);
  ShowAmount(moneyCount.get(), currentMoney);
}

void GameManager::AddMoney(int amount) {
  eng::Log::Info("ADDED " + std::to_string(amount) + " MONEY");
  int next = currentMoney + amount;
  eng::Prefs::SetInt(kMoneyKey, next);
  StartCoroutine(MoneyTick(next, currentMoney));
  currentMoney = next;
}

bool GameManager::BuyWithMoney(int price, ClothButton* item) {
  // Without a live item button there is nothing to unlock: charge nothing.
  if (!item || !item->cloth) {
    eng::Log::Warning("A purchase without an item was refused; no coins were taken");
    return false;
  }
  int old = currentMoney;
  if (old < price) {
    if (shopPanel) shopPanel->SetActive(true);
    return false;
  }
  int next = old - price;
  currentMoney = next;
  eng::Log::Info("NEW AM = " + std::to_string(next) + " CURRMONEY" + std::to_string(currentMoney));
  if (moneyPs) moneyPs->Play();
  eng::Prefs::SetInt(kMoneyKey, next);
  StartCoroutine(MoneyTick(next, old));
  ItemPtr bought = item->cloth;
  UnlockCloth(bought);
  TakeOn(bought, true);
  return true;
}

void GameManager::UnlockCloth(const ItemPtr& clothToUnlock) {
  if (!clothToUnlock) return;
  clothToUnlock->unlocked = true;
  if (ClothButton* b = clothToUnlock->btn.get()) b->UpdateLock();
  eng::Prefs::SetInt(clothToUnlock->id, 1);
}

eng::Routine GameManager::MoneyTick(int newAmount, int currAmount) {
  float time = 0.0f;
  const float duration = 1.0f;
  int currMoney = currAmount;
  while (time <= duration) {
    float t = time / duration;
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    currMoney =
        static_cast<int>(static_cast<float>(currAmount) + t * static_cast<float>(newAmount - currAmount));
    ShowAmount(moneyCount.get(), currMoney);
    time += engine().time().deltaTime;
    co_await eng::NextFrame{};
  }
  ShowAmount(moneyCount.get(), eng::Prefs::GetInt(kMoneyKey, kStartingMoney));
}

void GameManager::DelPrefs() {
  DelPrefsNow();
}
void GameManager::DelPrefsNow() {
  eng::Prefs::DeleteAll();
}

}  // namespace game
