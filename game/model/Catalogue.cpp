/*
 * Turns catalogue JSON into a Catalogue in layers: Load reads the file and puts its path in front
 * of an error, FromJson checks the whole object, and ReadNames and ReadStages each check one list.
 * The first failure stops the chain, and the caller's catalogue is replaced only after every list
 * has passed.
 */
#include "game/model/Catalogue.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/scene_io/JsonFile.hpp"

namespace game {
namespace {

bool ReadNames(const nlohmann::json& data, const char* key, std::vector<std::string>& out,
               std::string& error) {
  auto it = data.find(key);
  if (it == data.end() || !it->is_array()) {
    error = std::string("\"") + key + "\" is missing or not a list";
    return false;
  }
  out.clear();
  for (const auto& v : *it) {
    if (!v.is_string()) {
      error = std::string("\"") + key + "\" holds a value that is not a string";
      return false;
    }
    out.push_back(v.get<std::string>());
  }
  return true;
}

bool ReadStages(const nlohmann::json& data, std::vector<std::vector<std::string>>& out, std::string& error) {
  auto it = data.find("stages");
  if (it == data.end() || !it->is_array() || it->empty()) {
    error = "\"stages\" is missing or not a list of tab lists";
    return false;
  }
  out.clear();
  for (const auto& stage : *it) {
    std::vector<std::string> tabs;
    // Wrapping the inner list in an object lets ReadNames check it like a top-level one. Its
    // message would name "stage", which is not a key of the file, so the message is replaced
    // below. A stage without tabs is refused too.
    nlohmann::json wrapped = {{"stage", stage}};
    if (!ReadNames(wrapped, "stage", tabs, error) || tabs.empty()) {
      error = "\"stages\" holds a stage that is not a list of tab names";
      return false;
    }
    out.push_back(std::move(tabs));
  }
  return true;
}

}  // namespace

bool Catalogue::FromJson(const nlohmann::json& data, Catalogue& out, std::string& error) {
  if (!data.is_object()) {
    error = "the catalogue is not an object";
    return false;
  }
  // Filled aside, so a failure in a later list leaves `out` as it was.
  Catalogue c;
  if (!ReadNames(data, "clotingNames", c.itemNames, error) ||
      !ReadNames(data, "presentsNames", c.presentsNames, error) ||
      !ReadNames(data, "girls", c.girls, error) || !ReadNames(data, "defaultHair", c.defaultHair, error) ||
      !ReadNames(data, "categoriesOrder", c.categoriesOrder, error) ||
      !ReadNames(data, "layerOrder", c.layerOrder, error) || !ReadStages(data, c.stages, error))
    return false;
  out = std::move(c);
  return true;
}

bool Catalogue::Load(const std::filesystem::path& file, Catalogue& out, std::string& error) {
  eng::Json data;
  if (!eng::ReadJsonFile(file, data, error)) {
    error = file.string() + ": " + error;
    return false;
  }
  if (!FromJson(data, out, error)) {
    error = file.string() + ": " + error;
    return false;
  }
  return true;
}

// Linear search; if a name occurs twice, the lower index is returned.
int Catalogue::GirlIndex(const std::string& name) const {
  auto it = std::find(girls.begin(), girls.end(), name);
  return it == girls.end() ? -1 : static_cast<int>(it - girls.begin());
}

}  // namespace game
