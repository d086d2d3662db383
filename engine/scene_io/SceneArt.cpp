#include "engine/scene_io/SceneArt.hpp"

#include <string_view>
#include <system_error>
#include <unordered_set>

#include "engine/assets/Resources.hpp"
#include "engine/scene_io/JsonFile.hpp"

namespace eng {

namespace {

// A scene with more template files than this is not a content file of ours.
constexpr size_t kMaxFiles = 256;

bool EndsWith(std::string_view s, std::string_view end) {
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

}  // namespace

std::vector<std::string> SceneSpritePaths(const std::filesystem::path& contentRoot, const std::string& file) {
  std::vector<std::string> paths;
  std::unordered_set<std::string> seenPaths, seenFiles{file};
  std::vector<std::string> files{file};
  for (size_t f = 0; f < files.size() && f < kMaxFiles; ++f) {
    Json doc;
    std::string error;
    if (!ReadJsonFile(contentRoot / files[f], doc, error)) continue;
    // Walked with a stack of its own: a deeply nested file must not run out of call stack.
    std::vector<const Json*> stack{&doc};
    while (!stack.empty()) {
      const Json* node = stack.back();
      stack.pop_back();
      if (node->is_object()) {
        for (const auto& [key, value] : node->items()) stack.push_back(&value);
      } else if (node->is_array()) {
        for (const Json& value : *node) stack.push_back(&value);
      } else if (node->is_string()) {
        std::string_view s = node->get_ref<const std::string&>();
        if (!s.empty() && s.front() == '@') s.remove_prefix(1);
        if (s.empty()) continue;
        if (EndsWith(s, ".json")) {
          if (seenFiles.emplace(s).second) files.emplace_back(s);
          continue;
        }
        if (seenPaths.contains(std::string(s))) continue;
        const std::filesystem::path sprite = Resources::SpriteFile(s);
        std::error_code ec;
        if (sprite.empty() || !std::filesystem::is_regular_file(sprite, ec)) continue;
        seenPaths.emplace(s);
        paths.emplace_back(s);
      }
    }
  }
  return paths;
}

}  // namespace eng
