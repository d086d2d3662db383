// A child keeps looks as the game does, one a frame: the thumbnail written atomically first, then
// the row in the frame's commit. It is killed at a random moment. Whatever the kill hit, every
// look in the file is whole (all its items, its picture complete) and every reported one is there.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <random>

#include "engine/assets/FileIO.hpp"
#include "engine/core/Log.hpp"
#include "engine/storage/SettingsStore.hpp"
#include "game/model/Looks.hpp"
#include "tests/support/KillAtRandom.hpp"

namespace {

// The look kept in frame `i`: its worn items and its picture's bytes.
std::map<std::string, std::string> ItemsOf(int i) {
  return {{"dress", "dress_" + std::to_string(i % 7)},
          {"hair", "hair_" + std::to_string(i % 5)},
          {"shoes", "shoes_" + std::to_string(i)}};
}
std::vector<uint8_t> PictureOf(int i) {
  return std::vector<uint8_t>(200000 + i, static_cast<uint8_t>(i));
}

TEST(LooksKillTest, KillAtAnyMomentLeavesWholeLooksOnly) {
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("looks-kill-" + std::to_string(getpid()));
  std::mt19937 random(29);
  for (int round = 0; round < 6; ++round) {
    std::filesystem::remove_all(root);
    const std::filesystem::path pictures = root / "looks";
    std::filesystem::create_directories(pictures);
    const std::optional<int> reported = testing_support::KillAtRandom(
        random, {3, 30, 4000}, [&](const testing_support::FrameDone& frameDone) {
          eng::Log::SetConsole(false);
          auto store = eng::SettingsStore::Open(root / "settings.sqlite3");
          store->DeferWrites(true);
          game::Looks looks;
          looks.Load(*store);
          for (int i = 1;; ++i) {
            const std::string name = "look-" + std::to_string(i) + ".png";
            if (!eng::WriteFileAtomically(pictures / name, PictureOf(i))) _exit(1);
            looks.Keep(*store, "girl_1", ItemsOf(i), name, i);
            store->SetInt("looks kept", i);
            store->Commit();
            frameDone();
          }
        });
    ASSERT_TRUE(reported);

    eng::LogCapture log;
    eng::Log::SetConsole(false);
    auto store = eng::SettingsStore::Open(root / "settings.sqlite3");
    game::Looks looks;
    looks.Load(*store);
    const int kept = store->GetInt("looks kept");
    EXPECT_GE(kept, *reported) << "a reported look was lost";
    ASSERT_EQ(static_cast<int>(looks.all().size()), kept) << "the rows and the values of a frame disagree";
    for (const game::Look& look : looks.all()) {
      const int i = static_cast<int>(look.id);
      EXPECT_EQ(look.items, ItemsOf(i)) << "look " << i;
      EXPECT_EQ(eng::ReadFileBytes(pictures / look.thumbnail), PictureOf(i)) << "look " << i;
    }
    EXPECT_TRUE(log.Lines().empty());
  }
  std::filesystem::remove_all(root);
}

}  // namespace
