// SceneBuilder: builds the objects of one parsed scene or template file, detached from the
// running game, and serves as the LoadContext of the fields it reads.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/TypeInfo.hpp"

namespace eng {

class SceneBuilder final : public LoadContext {
 public:
  SceneBuilder(Engine& engine, std::filesystem::path contentRoot, std::string label);

  // Builds the roots listed in `doc` ("objects" or "object"). Errors are collected.
  std::vector<std::shared_ptr<GameObject>> Build(const Json& doc);
  bool failed() const { return !errors_.empty(); }
  std::string ErrorText() const;

  // LoadContext
  void Error(const std::string& message) override;
  void Defer(std::function<void()> fn) override;
  GameObject* ResolvePath(const std::string& path) override;
  GameObject* LoadTemplate(const std::string& file) override;
  const Json* Include(const Json& spec) override;

 private:
  // `depth` counts the levels from the file's roots (1).
  GameObject* BuildObject(const Json& node, GameObject* parent, const std::string& parentPath, int depth);
  void ApplyObjectValues(GameObject& g, const Json& node, bool fromTemplate);
  void ApplyTransform(GameObject& g, const Json& t);
  void ApplyRect(GameObject& g, const Json& r);
  void ApplyComponents(GameObject& g, const Json& list, bool fromTemplate);
  void ReadFields(Component& c, const Json& node);

  Engine& engine_;
  std::filesystem::path contentRoot_;
  std::string label_;
  std::string location_;  // object path and field being read, for errors
  std::vector<std::string> errors_;
  std::vector<std::function<void()>> deferred_;
  std::vector<std::shared_ptr<GameObject>> roots_;
  std::map<std::string, Json> includes_;
};

}  // namespace eng
