// The wallet through its public face: the stored balance, credits, purchases, saturation and
// the change events the coin label listens to.
#include "game/model/Wallet.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "engine/storage/Prefs.hpp"
#include "engine/storage/SettingsStore.hpp"
#include "tests/support/Harness.hpp"
#include "tests/support/ScopedService.hpp"

namespace {

// Checks a wallet whose balance lives in the preferences under "money", using an in-memory store
// for each test. The fixture installs the store before any wallet call and collects every change
// event as an old and new pair. Tests usually write a starting balance straight into the
// preferences, act through the wallet, then compare balance and events. Spending and crediting run
// as tables of cases on top of the same fixture.
class WalletModelTest : public ::testing::Test {
 protected:
  // Member order matters: the store must exist before it is installed, and on destruction the
  // installation ends before the store goes.
  std::unique_ptr<eng::SettingsStore> store = eng::SettingsStore::InMemory();
  testing_support::ScopedService<eng::SettingsStore> installedStore{store.get()};
  game::Wallet wallet;
  // The initialiser is there for its side effect, subscribing to the wallet, so wallet must be
  // declared above it.
  std::vector<std::pair<int, int>> changes = Record();

  // Runs while changes is still being initialised. The handler therefore only captures this and
  // touches the vector when an event arrives; the empty result becomes the vector's starting
  // value.
  std::vector<std::pair<int, int>> Record() {
    wallet.changed.Add([this](int o, int n) { changes.emplace_back(o, n); });
    return {};
  }
};

TEST_F(WalletModelTest, FreshDeviceHasAHundredStored) {
  EXPECT_FALSE(eng::Prefs::HasKey("money"));
  // The first read also writes: the key is absent before it and holds 100 after it.
  EXPECT_EQ(wallet.Balance(), 100);
  EXPECT_EQ(eng::Prefs::GetInt("money", -1), 100);
  EXPECT_TRUE(changes.empty()) << "reading is not a change";
}

struct SpendCase {
  const char* name;
  int balance, price;
  bool paid;
  int after;
};
// Lets GoogleTest print the case name in failure messages instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const SpendCase& c) {
  return os << c.name;
}

class WalletSpendTest : public WalletModelTest, public ::testing::WithParamInterface<SpendCase> {};

TEST_P(WalletSpendTest, TakesThePriceOnlyWhenTheBalanceCoversIt) {
  const SpendCase& c = GetParam();
  // Bypasses the wallet, so setting up the balance raises no event and changes holds only what
  // Spend causes.
  eng::Prefs::SetInt("money", c.balance);
  EXPECT_EQ(wallet.Spend(c.price), c.paid);
  EXPECT_EQ(wallet.Balance(), c.after);
  EXPECT_EQ(eng::Prefs::GetInt("money"), c.after);
  if (c.paid) {
    // Exactly one event for a paid purchase, even for the free item, where it is 0 to 0.
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{c.balance, c.after}}));
  } else {
    EXPECT_TRUE(changes.empty());
  }
}

// The edges are price equal to balance, 30 - 30 = 0, and one coin short, 29 against 30. A negative
// price is refused, as paying -5 would otherwise raise 10 to 15.
INSTANTIATE_TEST_SUITE_P(Cases, WalletSpendTest,
                         ::testing::Values(SpendCase{"ExactlyTheBalance", 30, 30, true, 0},
                                           SpendCase{"OneCoinShort", 29, 30, false, 29},
                                           SpendCase{"Plenty", 100, 50, true, 50},
                                           SpendCase{"NegativePriceIsRefused", 10, -5, false, 10},
                                           SpendCase{"FreeItem", 0, 0, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CreditCase {
  const char* name;
  int balance, amount, after;
};
std::ostream& operator<<(std::ostream& os, const CreditCase& c) {
  return os << c.name;
}

class WalletCreditTest : public WalletModelTest, public ::testing::WithParamInterface<CreditCase> {};

TEST_P(WalletCreditTest, AddsSaturatingAndNeverBelowZero) {
  const CreditCase& c = GetParam();
  eng::Prefs::SetInt("money", c.balance);
  wallet.Credit(c.amount);
  EXPECT_EQ(wallet.Balance(), c.after);
  // The event carries the stored old value and the limited new one, and is raised even when
  // nothing moves, as with INT_MAX to INT_MAX.
  EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{c.balance, c.after}}));
}

// Both limits apply in turn: 5 - 10 gives -5, which becomes 0, and INT_MIN - 1 would overflow, so
// it stays at INT_MIN before being raised to 0.
INSTANTIATE_TEST_SUITE_P(Cases, WalletCreditTest,
                         ::testing::Values(CreditCase{"CoinVideo", 100, 25, 125},
                                           CreditCase{"NearTheLimitSaturates", INT_MAX - 5, 100, INT_MAX},
                                           CreditCase{"AtTheLimitStays", INT_MAX, 1, INT_MAX},
                                           CreditCase{"TakingMoreThanThereIsStopsAtZero", 5, -10, 0},
                                           CreditCase{"ANegativeEditedBalanceRecovers", INT_MIN, -1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Text that is no number reads as 100, so crediting 25 stores 125 as a proper integer over it.
TEST_F(WalletModelTest, ADamagedStoredValueReadsAsTheStartingBalanceAndIsRepairedByTheNextChange) {
  eng::Prefs::SetString("money", "lots");
  EXPECT_EQ(wallet.Balance(), 100);
  wallet.Credit(25);
  EXPECT_EQ(eng::Prefs::GetInt("money", -1), 125);
}

// The plain sum has no floor at zero: INT_MIN comes back unchanged here, so Credit's floor is
// separate. Opposite extremes do not overflow and add up to exactly -1.
TEST_F(WalletModelTest, SaturatingAddCoversBothEnds) {
  EXPECT_EQ(game::Wallet::SaturatingAdd(INT_MAX, INT_MAX), INT_MAX);
  EXPECT_EQ(game::Wallet::SaturatingAdd(INT_MIN, INT_MIN), INT_MIN);
  EXPECT_EQ(game::Wallet::SaturatingAdd(INT_MAX, INT_MIN), -1);
}

}  // namespace
