// Scenes and templates as JSON files.
//
// A scene file:
//   { "objects": [ <object>, ... ] }
// A template file holds one object:
//   { "object": <object> }
// An object:
//   { "name": "Girl", "active": true, "tag": "Player",
//     "transform": { "position": [x, y, z], "rotation": [x, y, z] (degrees), "scale": [x, y, z] },
//     "rect": { "anchorMin": [x, y], "anchorMax": [x, y], "pivot": [x, y],
//               "anchoredPosition": [x, y], "sizeDelta": [w, h] },
//     "components": [ { "type": "Image", "enabled": true, "<field>": <value>, ... } ],
//     "children": [ <object>, ... ] }
// or a copy of a template file with some values replaced:
//   { "template": "templates/PopUp.json", "name": "...", "active": false, "rect": {...},
//     "components": [ { "type": "Text", "text": "Hello" },      // fields set on the copy's Text
//                     { "type": "Button", "object": "Panel/Ok", "interactable": false } ] }
//   ("object" names an object below the copy whose component of that type gets the values;
//   the values' references are scene paths of the file that holds the copy)
//
// References to objects and components are scene paths from a root object of the same
// file ("Canvas/Wardrobe/Girl"); "@templates/X.json" names a template file. Every field
// name must be one the component declares. A loader error names the file, the object path
// and the field, and the running game is left untouched.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"

namespace eng {

class SceneFile {
 public:
  // Builds the objects of a scene file detached from the running game (see
  // Engine::SceneLoader). `contentRoot` is the folder that file paths are relative to.
  static std::vector<std::shared_ptr<GameObject>> Build(Engine& engine,
                                                        const std::filesystem::path& contentRoot,
                                                        const std::string& file, std::string& error);
  // Same, from an already parsed document; `label` names it in errors.
  static std::vector<std::shared_ptr<GameObject>> BuildFromJson(Engine& engine,
                                                                const std::filesystem::path& contentRoot,
                                                                const Json& doc, const std::string& label,
                                                                std::string& error);
  // A loader for Engine::RegisterScene.
  static Engine::SceneLoader Loader(std::filesystem::path contentRoot, std::string file);
  // Builds a scene file straight into the running game (tests, tools). Returns false and
  // logs the error on failure, leaving the game as it was.
  static bool LoadAdditive(Engine& engine, const std::filesystem::path& contentRoot, const std::string& file);
};

// The templates of an engine: each template file is read once and kept hidden (never
// woken, not part of any scene); copies are made with Engine::Instantiate.
class TemplateLibrary {
 public:
  explicit TemplateLibrary(Engine& engine) : engine_(engine) {}
  // The root of a template file, or none with `error` set.
  GameObject* Get(const std::filesystem::path& contentRoot, const std::string& file, std::string& error);
  // A new copy of a template file under `parent` (none = scene root).
  GameObject* Instantiate(const std::filesystem::path& contentRoot, const std::string& file,
                          GameObject* parent);

 private:
  Engine& engine_;
  std::vector<std::pair<std::string, std::shared_ptr<GameObject>>> templates_;
  std::vector<std::string> loading_;
};

}  // namespace eng
