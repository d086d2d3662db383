/*
 * Routes each balance change through Store, which saves before it raises the event, so a listener
 * that reads the balance gets the new one.
 */
#include "game/model/Wallet.hpp"

#include <algorithm>
#include <limits>

#include "engine/storage/Prefs.hpp"

namespace game {

int Wallet::SaturatingAdd(int a, int b) {
  // 64 bits hold the sum of two ints without overflow: 2147483647 + 25 is clamped back to
  // 2147483647.
  const long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(
      std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int Wallet::Balance() {
  if (!eng::Prefs::HasKey(kMoneyKey)) eng::Prefs::SetInt(kMoneyKey, kStartingMoney);
  return eng::Prefs::GetInt(kMoneyKey, kStartingMoney);
}

void Wallet::Credit(int amount) {
  const int old = Balance();
  Store(old, std::max(0, SaturatingAdd(old, amount)));
}

bool Wallet::Spend(int price) {
  const int old = Balance();
  // Subtracting a negative price would add coins, so it is refused.
  if (price < 0 || old < price) return false;
  Store(old, old - price);
  return true;
}

void Wallet::Store(int old, int next) {
  eng::Prefs::SetInt(kMoneyKey, next);
  changed.Invoke(old, next);
}

}  // namespace game
