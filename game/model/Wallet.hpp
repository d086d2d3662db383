// Wallet: the player's coins. The balance lives in the settings store under "money" (100 on a
// fresh device); this is the only code that reads or writes that key. Arithmetic saturates at the
// int range, so a huge balance from an edited settings file never overflows. Every change raises
// `changed` with the old and the new balance, for the screens that show coins.
#pragma once

#include "engine/core/Event.hpp"

namespace game {

class Wallet {
 public:
  static constexpr const char* kMoneyKey = "money";
  static constexpr int kStartingMoney = 100;

  // The stored balance; writes the starting balance first on a fresh device. A stored value
  // that is not an int reads as the starting balance.
  int Balance();
  // Adds `amount` (negative takes away), saturating; the balance never goes below zero.
  void Credit(int amount);
  // Takes `price` if the balance covers it; false (and nothing taken) when it does not.
  bool Spend(int price);

  eng::Event<int, int> changed;  // (old balance, new balance)

  // a + b clamped to the int range.
  static int SaturatingAdd(int a, int b);

 private:
  void Store(int old, int next);
};

}  // namespace game
