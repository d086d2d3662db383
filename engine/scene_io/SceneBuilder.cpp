/*
 * Turns one parsed document into detached game objects in two passes. The first walks the nodes
 * depth first: it creates an object or copies its template, sets its values, then builds its
 * children. The second runs the work that field readers deferred, once the walk is over and scene
 * paths can be resolved. `location_` follows the walk so that an error names its place, and the
 * helpers that extend it put it back before they return. Errors are gathered rather than ending
 * the build, so a caller must check failed() before using the roots.
 */
#include "engine/scene_io/SceneBuilder.hpp"

#include <fstream>
#include <set>

#include "engine/core/FieldTraits.hpp"
#include "engine/core/MathUtil.hpp"
#include "engine/scene_io/JsonFile.hpp"
#include "engine/scene_io/SceneFile.hpp"

namespace eng {
namespace {

// BuildObject reports a key outside this set as an error, so a misspelled key fails the load
// instead of being ignored. A new object key has to be added here as well as where it is read.
const std::set<std::string> kObjectKeys = {"name", "active",     "tag",      "transform",
                                           "rect", "components", "children", "template"};

// Objects nest this deep at most. The shipped scenes use about a dozen levels; the cap keeps a
// damaged or hostile file from exhausting the stack of the recursive build.
constexpr int kMaxObjectDepth = 128;

}  // namespace

SceneBuilder::SceneBuilder(Engine& engine, std::filesystem::path contentRoot, std::string label)
    : engine_(engine), contentRoot_(std::move(contentRoot)), label_(std::move(label)) {}

// Joins the first ten errors with "; " and only counts the rest: with 12 errors the text ends in
// "; and 2 more errors".
std::string SceneBuilder::ErrorText() const {
  std::string out;
  for (size_t i = 0; i < errors_.size() && i < 10; ++i) out += (i ? "; " : "") + errors_[i];
  if (errors_.size() > 10) out += "; and " + std::to_string(errors_.size() - 10) + " more errors";
  return out;
}

// With label "scenes/Main.json" and location "Canvas/Girl: Image.color", the message "unknown
// field" is stored as "scenes/Main.json: Canvas/Girl: Image.color: unknown field". An empty
// location is left out together with its colon. One stored message is enough to make failed()
// true.
void SceneBuilder::Error(const std::string& message) {
  errors_.push_back(label_ + (location_.empty() ? "" : ": " + location_) + ": " + message);
}

// Keeps a copy of the present location and restores it before `fn` runs, because by then the walk
// has moved on and an error would otherwise name the wrong object. The stored closure points at
// this builder, so it must not outlive it.
void SceneBuilder::Defer(std::function<void()> fn) {
  std::string where = location_;
  deferred_.push_back([this, where, fn = std::move(fn)] {
    location_ = where;
    fn();
  });
}

// For "Canvas/Wardrobe/Girl" the head "Canvas" is compared with the root names and "Wardrobe/Girl"
// is searched for below the match. Roots may share a name: if the rest is not found under one, the
// next is tried. During the walk only the objects built so far can be found, so references belong
// in deferred work.
GameObject* SceneBuilder::ResolvePath(const std::string& path) {
  size_t slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (auto& r : roots_) {
    if (r->name() != head) continue;
    if (slash == std::string::npos) return r.get();
    if (GameObject* g = r->Find(std::string_view(path).substr(slash + 1))) return g;
  }
  return nullptr;
}

// The library keeps ownership of the returned object. It is the shared original, not a copy, so
// changing it would change what later copies start from.
GameObject* SceneBuilder::LoadTemplate(const std::string& file) {
  std::string error;
  GameObject* t = engine_.Service<TemplateLibrary>().Get(contentRoot_, file, error);
  if (!t) Error(error);
  return t;
}

// Returns the value under "$key" in the file "$file", parsing each file once per builder. The
// pointer leads into `includes_`, whose map nodes stay in place when further files are added, so
// it holds as long as the builder does. A file that fails to read is not stored, and the next
// include of it tries again.
const Json* SceneBuilder::Include(const Json& spec) {
  if (!spec.contains("$file") || !spec["$file"].is_string() || !spec.contains("$key") ||
      !spec["$key"].is_string()) {
    Error("an include needs \"$file\" and \"$key\" strings");
    return nullptr;
  }
  std::string file = spec["$file"].get<std::string>();
  std::string key = spec["$key"].get<std::string>();
  auto it = includes_.find(file);
  if (it == includes_.end()) {
    Json doc;
    std::string error;
    if (!ReadJsonFile(contentRoot_ / file, doc, error)) {
      Error("include \"" + file + "\": " + error);
      return nullptr;
    }
    it = includes_.emplace(file, std::move(doc)).first;
  }
  if (!it->second.is_object() || !it->second.contains(key)) {
    Error("include \"" + file + "\" has no key \"" + key + "\"");
    return nullptr;
  }
  return &it->second[key];
}

// Meant for one document per builder: `roots_`, `errors_` and `includes_` are not cleared, so a
// second call would return the first call's roots as well. The roots come back even when errors
// were recorded, which lets the caller discard them.
std::vector<std::shared_ptr<GameObject>> SceneBuilder::Build(const Json& doc) {
  Engine::ConstructionScope scope(engine_);
  if (!doc.is_object()) {
    Error("expected an object with \"objects\" or \"object\"");
    return {};
  }
  try {
    if (doc.contains("objects") && doc["objects"].is_array()) {
      // The result is not checked: a node that fails has recorded its error, and its siblings are
      // still built, so one load can report several mistakes.
      for (auto& node : doc["objects"]) BuildObject(node, nullptr, "", 1);
    } else if (doc.contains("object") && doc["object"].is_object()) {
      BuildObject(doc["object"], nullptr, "", 1);
    } else {
      Error("expected \"objects\" (a list) or \"object\"");
    }
    // Resolving can defer more work (a template loaded on demand); run until done.
    for (size_t i = 0; i < deferred_.size(); ++i) {
      // Moved out of the list before it runs, since `fn` may defer more work and make the vector
      // reallocate, which would destroy the function while it is running. The loop counts by index
      // for the same reason.
      auto fn = std::move(deferred_[i]);
      fn();
    }
  } catch (const std::exception& e) {
    // Every value is type-checked before use; this is the last guard, so that a reader that
    // missed a check fails the load (and the running scene stays) instead of the game.
    Error(std::string("cannot be read: ") + e.what());
  }
  deferred_.clear();
  location_.clear();
  return roots_;
}

// Returns null when the node yields no object, and then its children are not visited either. A
// wrong name or an unknown key only records an error and the build goes on, to find further
// mistakes in the same load.
GameObject* SceneBuilder::BuildObject(const Json& node, GameObject* parent, const std::string& parentPath,
                                      int depth) {
  location_ = parentPath;
  if (!node.is_object()) {
    Error("expected an object, found " + JsonTypeName(node));
    return nullptr;
  }
  // Roots are level 1, so an object at level 128 is still built and one at level 129 is refused
  // before it is created.
  if (depth > kMaxObjectDepth) {
    Error("objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
    return nullptr;
  }
  std::string name;
  if (node.contains("name")) {
    if (node["name"].is_string()) {
      name = node["name"].get<std::string>();
    } else {
      Error("\"name\" must be a string, found " + JsonTypeName(node["name"]));
    }
  }
  if (name.empty() && node.contains("template")) {
    // A copy without a name of its own is called after its file: "templates/PopUp.json" gives
    // "PopUp".
    std::string t = node["template"].is_string() ? node["template"].get<std::string>() : "";
    name = std::filesystem::path(t).stem().string();
  }
  std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  location_ = path;
  for (auto it = node.begin(); it != node.end(); ++it)
    if (!kObjectKeys.contains(it.key())) Error("unknown key \"" + it.key() + "\"");

  GameObject* g = nullptr;
  bool fromTemplate = node.contains("template");
  if (fromTemplate) {
    if (!node["template"].is_string()) {
      Error("\"template\" must be a file name");
      return nullptr;
    }
    std::string error;
    GameObject* t =
        engine_.Service<TemplateLibrary>().Get(contentRoot_, node["template"].get<std::string>(), error);
    location_ = path;
    if (!t) {
      Error(error);
      return nullptr;
    }
    // A copy with a parent goes straight under it. One without is a root, which `roots_` keeps
    // alive and makes visible to ResolvePath. The branch for new objects below follows the same
    // rule.
    if (parent) {
      g = engine_.Instantiate(*t, parent);
    } else {
      roots_.push_back(engine_.InstantiateDetached(*t));
      g = roots_.back().get();
    }
    if (!name.empty()) g->SetName(name);
  } else {
    if (parent) {
      g = engine_.CreateObject(name, parent);
    } else {
      roots_.push_back(engine_.CreateDetached(name));
      g = roots_.back().get();
    }
  }
  ApplyObjectValues(*g, node, fromTemplate);
  if (node.contains("children")) {
    if (!node["children"].is_array()) {
      Error("\"children\" must be a list");
    } else {
      // On a template copy these objects are added beside the children that the template brought;
      // they are not matched with them by name.
      for (auto& ch : node["children"]) BuildObject(ch, g, path, depth + 1);
    }
  }
  location_ = path;
  return g;
}

// A key that is absent leaves the object as it is, so a template copy keeps the template's value.
void SceneBuilder::ApplyObjectValues(GameObject& g, const Json& node, bool fromTemplate) {
  if (node.contains("active")) {
    if (node["active"].is_boolean()) {
      g.SetActive(node["active"].get<bool>());
    } else {
      Error("\"active\" must be true or false");
    }
  }
  if (node.contains("tag")) {
    if (node["tag"].is_string()) {
      g.SetTag(node["tag"].get<std::string>());
    } else {
      Error("\"tag\" must be a string");
    }
  }
  if (node.contains("transform")) ApplyTransform(g, node["transform"]);
  if (node.contains("rect")) ApplyRect(g, node["rect"]);
  if (node.contains("components")) ApplyComponents(g, node["components"], fromTemplate);
}

void SceneBuilder::ApplyTransform(GameObject& g, const Json& t) {
  std::string base = location_;
  if (!t.is_object()) {
    Error("\"transform\" must be an object");
    return;
  }
  for (auto it = t.begin(); it != t.end(); ++it) {
    location_ = base + ": transform." + it.key();
    glm::vec3 v(0.0f);
    if (it.key() == "position") {
      // Reading starts from the present position, while rotation starts from zero and scale from
      // one. Whatever the reader does not write keeps that starting value.
      v = g.transform().localPosition();
      FieldTraits<glm::vec3>::Read(v, it.value(), *this);
      g.transform().SetLocalPosition(v);
    } else if (it.key() == "rotation") {
      FieldTraits<glm::vec3>::Read(v, it.value(), *this);
      g.transform().SetLocalRotation(EulerDegrees(v));
    } else if (it.key() == "scale") {
      v = glm::vec3(1.0f);
      FieldTraits<glm::vec3>::Read(v, it.value(), *this);
      g.transform().SetLocalScale(v);
    } else {
      Error("unknown key");
    }
  }
  location_ = base;
}

void SceneBuilder::ApplyRect(GameObject& g, const Json& r) {
  std::string base = location_;
  if (!r.is_object()) {
    Error("\"rect\" must be an object");
    return;
  }
  Transform& t = g.transform();
  // An object that is already a rectangle, such as a copy of a UI template, skips this, so its
  // position survives unless the file sets it.
  if (!t.isRect()) {
    // A new rectangle sits on its anchors unless the file says otherwise.
    t.MakeRect();
    t.SetAnchoredPosition({0.0f, 0.0f});
  }
  for (auto it = r.begin(); it != r.end(); ++it) {
    location_ = base + ": rect." + it.key();
    glm::vec2 v(0.0f);
    const std::string& k = it.key();
    if (k == "anchorMin" || k == "anchorMax" || k == "pivot" || k == "anchoredPosition" || k == "sizeDelta") {
      FieldTraits<glm::vec2>::Read(v, it.value(), *this);
      if (k == "anchorMin") t.SetAnchorMin(v);
      if (k == "anchorMax") t.SetAnchorMax(v);
      if (k == "pivot") t.SetPivot(v);
      if (k == "anchoredPosition") t.SetAnchoredPosition(v);
      if (k == "sizeDelta") t.SetSizeDelta(v);
    } else if (k == "anchors") {
      // Shorthand: "anchors": [minX, minY, maxX, maxY]
      glm::vec4 a(0.5f);
      FieldTraits<glm::vec4>::Read(a, it.value(), *this);
      // [0, 0, 1, 0.5] gives the minimum corner (0, 0) and the maximum corner (1, 0.5).
      t.SetAnchors({a.x, a.y}, {a.z, a.w});
    } else {
      Error("unknown key");
    }
  }
  location_ = base;
}

// On a plain object each entry adds a component, so two entries of one type make two. On a
// template copy an entry first looks for a component to change.
void SceneBuilder::ApplyComponents(GameObject& g, const Json& list, bool fromTemplate) {
  std::string base = location_;
  if (!list.is_array()) {
    Error("\"components\" must be a list");
    return;
  }
  for (auto& node : list) {
    location_ = base;
    if (!node.is_object() || !node.contains("type") || !node["type"].is_string()) {
      Error("a component needs a \"type\"");
      continue;
    }
    std::string type = node["type"].get<std::string>();
    const TypeInfo* info = TypeRegistry::Find(type);
    if (!info) {
      Error("unknown component type \"" + type + "\"");
      continue;
    }
    Component* c = nullptr;
    GameObject* owner = &g;
    if (fromTemplate) {
      // On a template copy, an entry sets fields of the copy's component of that type, on the
      // copy itself or, with "object", on the object at that path below it.
      if (node.contains("object")) {
        owner = node["object"].is_string() ? g.Find(node["object"].get<std::string>()) : nullptr;
        if (!owner) {
          Error("\"object\" of a " + type + " entry finds no object below the copy");
          continue;
        }
      }
      // Takes the first component of exactly this type. Two entries of one type for the same
      // object therefore both write to that one, the later values winning.
      for (auto& existing : owner->components())
        if (&existing->type() == info) {
          c = existing.get();
          break;
        }
      // Only the copy itself may gain a component it lacks, through the creation below. On an
      // object further down, a missing component is an error.
      if (!c && owner != &g) {
        Error("\"" + node["object"].get<std::string>() + "\" has no component " + type);
        continue;
      }
    }
    if (!fromTemplate && node.contains("object")) {
      Error("\"object\" is only for entries on a template copy");
      continue;
    }
    if (!c) c = owner->AddComponentOfType(*info);
    if (!c) {
      Error("component type \"" + type + "\" cannot be created");
      continue;
    }
    location_ = base + ": " + type;
    ReadFields(*c, node);
  }
  location_ = base;
}

// Fields that the entry does not mention keep their values. "type" and "object" were used to
// choose the component, and "enabled" is handled here because it is set on the component directly,
// not through its field table.
void SceneBuilder::ReadFields(Component& c, const Json& node) {
  std::string base = location_;
  for (auto it = node.begin(); it != node.end(); ++it) {
    if (it.key() == "type" || it.key() == "object") continue;
    location_ = base + "." + it.key();
    if (it.key() == "enabled") {
      if (it.value().is_boolean()) {
        c.SetEnabled(it.value().get<bool>());
      } else {
        Error("expected true or false");
      }
      continue;
    }
    const FieldInfo* f = c.type().FindField(it.key());
    if (!f) {
      Error("unknown field");
      continue;
    }
    // The reader gets this builder as its context, so it reports errors at `location_` and can
    // defer references to objects that are built later.
    f->read(c, it.value(), *this);
  }
  location_ = base;
}

}  // namespace eng
