#include "fuzz/FuzzTargets.hpp"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <string_view>

#include "app/Script.hpp"
#include "engine/assets/ImageCodec.hpp"
#include "engine/assets/Resources.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene_io/EngineTypes.hpp"
#include "engine/scene_io/JsonFile.hpp"
#include "engine/scene_io/SceneFile.hpp"
#include "game/GameTypes.hpp"
#include "game/finddiff/FindDiffPictureBookData.hpp"
#include "game/model/Catalogue.hpp"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// The shipped content: WT_CONTENT_DIR, else the content folder of the build tree.
fs::path ContentRoot() {
  if (const char* dir = std::getenv("WT_CONTENT_DIR"); dir && *dir) return dir;
  return fs::path(WT_BINARY_DIR) / "content";
}

// One engine for all inputs, with every component type registered, and quiet logs (a bad input
// is expected to log an error; printing each would slow the fuzzer down).
eng::Engine& World() {
  static eng::Engine* engine = [] {
    eng::Log::SetConsole(false);
    eng::RegisterEngineTypes();
    game::RegisterGameTypes();
    eng::Resources::SetRoot(ContentRoot());
    return new eng::Engine();
  }();
  return *engine;
}

void BuildAndDiscard(const fs::path& root, const eng::Json& doc, const std::string& label) {
  std::string error;
  auto roots = eng::SceneFile::BuildFromJson(World(), root, doc, label, error);
  for (auto& r : roots) World().DiscardDetached(r);
}

std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace

int SceneLoader(const uint8_t* data, size_t size) {
  eng::Json doc;
  std::string error;
  if (!eng::ParseJsonText(Text(data, size), doc, error)) return 0;
  BuildAndDiscard(ContentRoot(), doc, "fuzz.json");
  return 0;
}

int Catalogue(const uint8_t* data, size_t size) {
  // As the game model reads catalogue.json (Catalogue::Load: the file's JSON, then its lists).
  eng::Json doc;
  std::string error;
  if (!eng::ParseJsonText(Text(data, size), doc, error)) return 0;
  game::Catalogue catalogue;
  if (!game::Catalogue::FromJson(doc, catalogue, error) && error.empty()) std::abort();  // says why
  return 0;
}

int FindDiffData(const uint8_t* data, size_t size) {
  eng::Json doc;
  std::string error;
  if (!eng::ParseJsonText(Text(data, size), doc, error)) return 0;
  std::vector<game::FindDiffPairData> pairs;
  if (!game::ReadFindDiffData(doc, "finddiff.json", pairs, error)) {
    if (error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  for (const auto& pair : pairs) {
    if (!pair.error.empty()) continue;
    // What the book places: every spot inside the picture with a radius it can show.
    for (const auto& spot : pair.spots)
      if (!(spot.x >= 0 && spot.x <= pair.width && spot.y >= 0 && spot.y <= pair.height && spot.r > 0 &&
            spot.r <= pair.width && spot.r <= pair.height))
        std::abort();
  }
  return 0;
}

int InputScript(const uint8_t* data, size_t size) {
  std::string error;
  auto script = app::Script::Parse(std::string(Text(data, size)), "fuzz.txt", error);
  if (!script && error.empty()) std::abort();  // a refusal always says why
  return 0;
}

int Image(const uint8_t* data, size_t size) {
  std::string error;
  auto texture = eng::DecodeImage(std::span<const uint8_t>(data, size), &error);
  if (!texture && error.empty()) std::abort();  // a refusal always says why
  return 0;
}

const std::vector<Target>& Targets() {
  static const std::vector<Target> targets = {{"scene", SceneLoader},
                                              {"catalogue", Catalogue},
                                              {"finddiff", FindDiffData},
                                              {"script", InputScript},
                                              {"image", Image}};
  return targets;
}

}  // namespace fuzz
