// The game's scenes by name: one table of name, number and scene file, used by the app, the
// tests and the benchmarks. Code loads scenes by name; the numbers are those the game's rules
// give (0 = the main menu, 1 = the game).
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace eng {
class Engine;
}

namespace game {

struct SceneEntry {
  std::string_view name;
  int number;
  std::string_view file;  // under the content folder
};

class SceneTable {
 public:
  static std::span<const SceneEntry> All();
  static const SceneEntry* Find(std::string_view name);
  static const SceneEntry* Find(int number);
  // The number of a scene named in the table; throws std::out_of_range for an unknown name (a
  // programming error: every caller names a scene of the table).
  static int Number(std::string_view name);
  // Registers every scene of the table with `engine`, read from `contentRoot`.
  static void RegisterAll(eng::Engine& engine, const std::filesystem::path& contentRoot);
};

// Loads the named scene at the end of the frame.
void LoadScene(eng::Engine& engine, std::string_view name);

}  // namespace game
