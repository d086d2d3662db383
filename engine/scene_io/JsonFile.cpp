#include "engine/scene_io/JsonFile.hpp"

#include <fstream>

namespace eng {

bool ReadJsonFile(const std::filesystem::path& path, Json& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read the file";
    return false;
  }
  try {
    out = Json::parse(in);
  } catch (const Json::parse_error& e) {
    error = std::string("not valid JSON: ") + e.what();
    return false;
  }
  return true;
}

}  // namespace eng
