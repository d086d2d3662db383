/*
 * Looks scenes up in one constant table by name or number, and hands the engine a loader for each.
 * RegisterAll() has to run before LoadScene(), which passes the engine only a number.
 */
#include "game/SceneTable.hpp"

#include <stdexcept>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/scene_io/SceneFile.hpp"

namespace game {
namespace {
// Static storage keeps the spans and entry pointers handed out below valid for the whole run.
constexpr SceneEntry kScenes[] = {
    {"menu", 0, "scenes/menu.json"},
    {"game", 1, "scenes/game.json"},
};
}  // namespace

std::span<const SceneEntry> SceneTable::All() {
  return kScenes;
}

const SceneEntry* SceneTable::Find(std::string_view name) {
  for (const SceneEntry& s : kScenes)
    if (s.name == name) return &s;
  return nullptr;
}

const SceneEntry* SceneTable::Find(int number) {
  for (const SceneEntry& s : kScenes)
    if (s.number == number) return &s;
  return nullptr;
}

// "game" gives 1; an unknown name throws before LoadScene() reaches the engine.
int SceneTable::Number(std::string_view name) {
  if (const SceneEntry* s = Find(name)) return s->number;
  throw std::out_of_range("no scene named " + std::string(name));
}

void SceneTable::RegisterAll(eng::Engine& engine, const std::filesystem::path& contentRoot) {
  for (const SceneEntry& s : kScenes)
    engine.RegisterScene(s.number, eng::SceneFile::Loader(contentRoot, std::string(s.file)));
}

void LoadScene(eng::Engine& engine, std::string_view name) {
  engine.LoadScene(SceneTable::Number(name));
}

}  // namespace game
