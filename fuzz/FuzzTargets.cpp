#include "fuzz/FuzzTargets.hpp"

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

// A scene of one object holding every component entry of the shipped scenes that reads an
// include, with only its type and its include fields, so each field reads the fuzzed catalogue.
eng::Json IncludingComponents() {
  eng::Json components = eng::Json::array();
  auto visit = [&](auto& self, const eng::Json& node) -> void {
    if (node.is_object()) {
      if (node.contains("type") && node["type"].is_string()) {
        eng::Json entry = {{"type", node["type"]}};
        for (auto it = node.begin(); it != node.end(); ++it)
          if (it.value().is_object() && it.value().contains("$file")) entry[it.key()] = it.value();
        if (entry.size() > 1) components.push_back(entry);
      }
      for (auto it = node.begin(); it != node.end(); ++it) self(self, it.value());
    } else if (node.is_array()) {
      for (const auto& child : node) self(self, child);
    }
  };
  for (const char* scene : {"scenes/menu.json", "scenes/game.json"}) {
    eng::Json doc;
    std::string error;
    if (eng::ReadJsonFile(ContentRoot() / scene, doc, error)) visit(visit, doc);
  }
  return {{"objects", {{{"name", "Catalogue"}, {"components", components}}}}};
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
  static const eng::Json scene = IncludingComponents();
  static const fs::path root = [] {
    const fs::path dir = fs::temp_directory_path() / ("wt-fuzz-catalogue-" + std::to_string(getpid()));
    fs::create_directories(dir);
    return dir;
  }();
  {
    std::ofstream out(root / "catalogue.json", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  BuildAndDiscard(root, scene, "catalogue-fuzz.json");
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
  static const std::vector<Target> targets = {
      {"scene", SceneLoader}, {"catalogue", Catalogue}, {"script", InputScript}, {"image", Image}};
  return targets;
}

}  // namespace fuzz
