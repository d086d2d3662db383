// The monkey's invariants on a small headless world with the game's own pieces: each check stays
// quiet while the game holds together and names what broke when it does not.
#include "app/ScriptMonkeyChecks.hpp"

#include <gtest/gtest.h>

#include "engine/storage/Prefs.hpp"
#include "engine/ui/Text.hpp"
#include "game/finddiff/FindDiffMoneyPanel.hpp"
#include "game/kit/BackButtonManager.hpp"
#include "game/model/GameModel.hpp"
#include "tests/support/Harness.hpp"
#include "tests/support/ScopedService.hpp"

namespace {

class ScriptMonkeyChecksTest : public ::testing::Test {
 protected:
  ScriptMonkeyChecksTest() {
    h.Create("BackButtonManager")->AddComponent<game::BackButtonManager>();
    game::SetBackAction(h.engine(), [] {});
  }

  // A money panel label, shown from the next frame, reading `text`.
  eng::Text* Panel(const std::string& text) {
    eng::GameObject* g = h.Create("MoneyPanel");
    g->transform().MakeRect();
    eng::Text* label = g->AddComponent<eng::Text>();
    g->AddComponent<game::FindDiffMoneyPanel>();
    label->text = text;
    return label;
  }
  // Steps a frame and checks after it, as the monkey does.
  std::string Frame() {
    h.Step();
    return checks.Check();
  }
  std::string FramesFor(float seconds) {
    std::string broke;
    for (float t = 0; t < seconds && broke.empty(); t += testing_support::Harness::kFrameTime)
      broke = Frame();
    return broke;
  }

  std::unique_ptr<eng::SettingsStore> store = eng::SettingsStore::InMemory();
  testing_support::ScopedService<eng::SettingsStore> installedStore{store.get()};
  testing_support::Harness h;
  game::Wallet& wallet = game::Model(h.engine()).wallet;
  app::ScriptMonkeyChecks checks{h.engine()};
};

TEST_F(ScriptMonkeyChecksTest, AQuietGameHoldsAndEachBrokenInvariantIsNamed) {
  wallet.Balance();  // the starting 100
  eng::Text* panel = Panel("100");
  EXPECT_EQ(FramesFor(2.0f), "");

  // A label left behind by a change: allowed while a count-up may run, not at rest.
  wallet.Credit(20);
  EXPECT_EQ(FramesFor(1.0f), "") << "within the count-up";
  EXPECT_EQ(FramesFor(1.0f), "the money panel MoneyPanel shows '100' at rest (the stored balance is 120)");
  panel->text = "120";
  EXPECT_EQ(Frame(), "");

  eng::Log::Error("Cannot load scene 3");
  EXPECT_EQ(Frame(), "an error was logged: Cannot load scene 3");
  EXPECT_EQ(Frame(), "") << "each line is reported once";

  game::SetBackAction(h.engine(), nullptr);
  EXPECT_EQ(Frame(), "the back key has no action");
  game::SetBackAction(h.engine(), [] {});
  eng::Destroy(&game::BackButtonManager::Of(h.engine())->gameObject());
  EXPECT_EQ(Frame(), "there is no back key dispatcher");
}

TEST_F(ScriptMonkeyChecksTest, ANegativeBalanceIsCaughtStoredOrAnnounced) {
  eng::Prefs::SetInt(game::Wallet::kMoneyKey, -5);
  EXPECT_EQ(Frame(), "the stored balance is negative, -5");

  eng::Prefs::SetInt(game::Wallet::kMoneyKey, 10);
  wallet.changed.Invoke(10, -1);  // announced, even if the store says otherwise afterwards
  EXPECT_EQ(Frame(), "the wallet announced a negative balance, -1");
}

TEST_F(ScriptMonkeyChecksTest, ALabelIsJudgedFromItsSecondShownFrameAndMayBeAbbreviated) {
  eng::Prefs::SetInt(game::Wallet::kMoneyKey, 1234567);
  Frame();
  FramesFor(2.0f);
  eng::Text* panel = Panel("not set up yet");
  EXPECT_EQ(checks.Check(), "") << "just appeared: its Start has not run";
  panel->text = "1.2M";
  EXPECT_EQ(Frame(), "") << "an abbreviated balance is the balance";
  panel->text = "1.3M";
  EXPECT_EQ(Frame(), "the money panel MoneyPanel shows '1.3M' at rest (the stored balance is 1234567)");
}

TEST_F(ScriptMonkeyChecksTest, TheChecksNeverWriteTheStartingBalance) {
  FramesFor(2.0f);
  EXPECT_FALSE(eng::Prefs::HasKey(game::Wallet::kMoneyKey));
}

}  // namespace
