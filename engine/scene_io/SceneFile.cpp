/*
 * Loads scene files into detached roots and keeps a library of templates. Both go from file to
 * parsed document to a SceneBuilder of their own, and a build with any error gives up its roots,
 * so no half-built scene reaches the caller. The two call each other: a build that meets a
 * template asks the library, which builds that template in turn. The library's list of files in
 * progress ends such a chain when it loops or grows too deep.
 */
#include "engine/scene_io/SceneFile.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/scene_io/JsonFile.hpp"
#include "engine/scene_io/SceneBuilder.hpp"

namespace eng {
namespace {

// Templates made of templates nest this deep at most (each level is a recursive build).
constexpr size_t kMaxTemplateDepth = 32;

}  // namespace

std::vector<std::shared_ptr<GameObject>> SceneFile::BuildFromJson(Engine& engine,
                                                                  const std::filesystem::path& contentRoot,
                                                                  const Json& doc, const std::string& label,
                                                                  std::string& error) {
  SceneBuilder builder(engine, contentRoot, label);
  auto roots = builder.Build(doc);
  if (builder.failed()) {
    error = builder.ErrorText();
    // The roots never joined the running game, so they are handed back to the engine here instead
    // of being dropped with the list.
    for (auto& r : roots) engine.DiscardDetached(r);
    return {};
  }
  return roots;
}

std::vector<std::shared_ptr<GameObject>> SceneFile::Build(Engine& engine,
                                                          const std::filesystem::path& contentRoot,
                                                          const std::string& file, std::string& error) {
  Json doc;
  std::string parseError;
  if (!ReadJsonFile(contentRoot / file, doc, parseError)) {
    error = file + ": " + parseError;
    return {};
  }
  return BuildFromJson(engine, contentRoot, doc, file, error);
}

// Nothing is read yet. The loader keeps its own copies of both paths and reads the file anew at
// each call, so edits show at the next load.
Engine::SceneLoader SceneFile::Loader(std::filesystem::path contentRoot, std::string file) {
  return [contentRoot = std::move(contentRoot), file = std::move(file)](Engine& e, std::string& error) {
    return Build(e, contentRoot, file, error);
  };
}

bool SceneFile::LoadAdditive(Engine& engine, const std::filesystem::path& contentRoot,
                             const std::string& file) {
  std::string error;
  auto roots = Build(engine, contentRoot, file, error);
  // Success is judged by the error text, not by the roots, because a scene with an empty "objects"
  // list is valid and has none.
  if (!error.empty()) {
    Log::Error("Scene file failed to load: " + error);
    return false;
  }
  for (auto& r : roots) engine.AdoptRoot(r);
  return true;
}

GameObject* TemplateLibrary::Get(const std::filesystem::path& contentRoot, const std::string& file,
                                 std::string& error) {
  // Templates are found by `file` alone, as spelled; `contentRoot` plays no part in the match.
  for (auto& [f, root] : templates_)
    if (f == file) return root.get();
  // If A uses B and B uses A, the list holds A and B when A is asked for again, and the chain
  // stops here.
  if (std::find(loading_.begin(), loading_.end(), file) != loading_.end()) {
    error = "template \"" + file + "\" contains itself";
    return nullptr;
  }
  if (loading_.size() >= kMaxTemplateDepth) {
    error = "template \"" + file + "\": templates nest deeper than " + std::to_string(kMaxTemplateDepth) +
            " levels";
    return nullptr;
  }
  Json doc;
  std::string parseError;
  if (!ReadJsonFile(contentRoot / file, doc, parseError)) {
    error = "template \"" + file + "\": " + parseError;
    return nullptr;
  }
  if (!doc.is_object() || !doc.contains("object")) {
    error = "template \"" + file + "\" must hold one \"object\"";
    return nullptr;
  }
  loading_.push_back(file);
  std::string buildError;
  auto roots = SceneFile::BuildFromJson(engine_, contentRoot, doc, file, buildError);
  loading_.pop_back();
  // The count matters even though "object" was found: the builder prefers an "objects" list when
  // the document has both. A template that fails is not stored, so the next request reads its file
  // again.
  if (!buildError.empty() || roots.size() != 1) {
    error = buildError.empty() ? "template \"" + file + "\" must hold one object" : buildError;
    return nullptr;
  }
  templates_.emplace_back(file, roots.front());
  return roots.front().get();
}

GameObject* TemplateLibrary::Instantiate(const std::filesystem::path& contentRoot, const std::string& file,
                                         GameObject* parent) {
  std::string error;
  GameObject* t = Get(contentRoot, file, error);
  if (!t) {
    Log::Error(error);
    return nullptr;
  }
  return engine_.Instantiate(*t, parent);
}

}  // namespace eng
