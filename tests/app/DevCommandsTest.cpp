// The development command registry that game code fills.
#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "platform/launch/DevCommands.hpp"
#include "platform/launch/LaunchOptions.hpp"

namespace {

using platform::DevCommands;

int g_staticRuns = 0;
// Constructed before main, so the command is present without any test calling Register. The
// counter above is initialised with a constant and is therefore ready by then.
const platform::DevCommandRegistration kRegistered{"test static", [] { ++g_staticRuns; }};

TEST(DevCommands, StaticRegistrationsAreThereAndRunByLabel) {
  eng::Engine engine;
  EXPECT_TRUE(DevCommands::Has("test static"));
  EXPECT_TRUE(DevCommands::Run("test static", engine));
  EXPECT_EQ(g_staticRuns, 1);
  EXPECT_FALSE(DevCommands::Run("Test Static", engine)) << "labels are exact";
  EXPECT_FALSE(DevCommands::Run("no such command", engine));
}

// Two engines are alive, so handing over the latest one would set `seen` to &newer.
TEST(DevCommands, ACommandActsOnTheEngineItIsRunOnNotTheNewest) {
  eng::Engine older;
  eng::Engine newer;
  const eng::Engine* seen = nullptr;
  DevCommands::Register("test engine", [&](eng::Engine& e) { seen = &e; });
  EXPECT_TRUE(DevCommands::Run("test engine", older));
  EXPECT_EQ(seen, &older);
  // The command refers to locals of this test, so it has to leave the registry before they go.
  DevCommands::Unregister("test engine");
}

TEST(DevCommands, ACommandMayChangeTheRegistryWhileRunning) {
  eng::Engine engine;
  int runs = 0;
  // The command removes its own entry and adds another while Run is still inside it, so Run must
  // not rely on that entry afterwards.
  DevCommands::Register("test once", [&] {
    ++runs;
    DevCommands::Unregister("test once");
    DevCommands::Register("test other", [] {});
  });
  EXPECT_TRUE(DevCommands::Run("test once", engine));
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(DevCommands::Has("test once"));
  auto labels = DevCommands::Labels();
  EXPECT_NE(std::find(labels.begin(), labels.end(), "test other"), labels.end());
  DevCommands::Unregister("test other");
}

TEST(LaunchOptions, AdsModeNames) {
  for (auto m : {platform::AdsMode::On, platform::AdsMode::Off, platform::AdsMode::Unsupported})
    EXPECT_EQ(platform::ParseAdsMode(platform::ToString(m)), m);
  // Mode names are case-sensitive, and an empty one is refused.
  EXPECT_FALSE(platform::ParseAdsMode("ON"));
  EXPECT_FALSE(platform::ParseAdsMode(""));
}

}  // namespace
