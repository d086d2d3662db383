// The town map template lays out the road, the shops and the girl where the generated map
// art paints them: map.json in canvas pixels (origin bottom left) is the scene at 100 pixels
// a world unit, centred on the camera.
#include <gtest/gtest.h>

#include <map>

#include "tests/content/ContentFiles.hpp"

namespace content_test {
namespace {

const nlohmann::json* Child(const nlohmann::json& object, const std::string& name) {
  for (auto& c : object["children"])
    if (c.value("name", "") == name) return &c;
  return nullptr;
}

// The world position of a scene object, with the canvas pixel it stands for.
void ExpectAt(const nlohmann::json& object, const nlohmann::json& pixel, const std::string& what) {
  const auto& p = object["transform"]["position"];
  EXPECT_NEAR(p[0].get<double>(), (pixel["x"].get<double>() - 540) / 100, 1e-6) << what;
  EXPECT_NEAR(p[1].get<double>(), (pixel["y"].get<double>() - 960) / 100, 1e-6) << what;
}

const nlohmann::json* Component(const nlohmann::json& object, const std::string& type) {
  for (auto& c : object["components"])
    if (c["type"] == type) return &c;
  return nullptr;
}

TEST(MapScene, RoadShopsAndGirlStandWhereTheMapArtPaintsThem) {
  const nlohmann::json art = LoadJson("map.json");
  const nlohmann::json scene = LoadJson("scenes/templates/Map.json")["object"];
  const nlohmann::json* road = Child(scene, "Road");
  ASSERT_NE(road, nullptr);
  ASSERT_EQ((*road)["children"].size(), art["road"].size());
  std::map<int, int> entranceOf;  // road index -> building
  for (auto& b : art["buildings"]) entranceOf[b["entrance"].get<int>()] = b["number"].get<int>();
  std::vector<std::string> paths;
  for (size_t i = 0; i < art["road"].size(); ++i) {
    const auto& point = (*road)["children"][i];
    ExpectAt(point, art["road"][i], "road point " + std::to_string(i));
    const bool entrance = entranceOf.contains(static_cast<int>(i));
    EXPECT_EQ(point.value("tag", "Untagged"), entrance ? "Finish" : "Untagged") << "road point " << i;
    paths.push_back("Map/Road/" + point["name"].get<std::string>());
  }

  const nlohmann::json* girl = Child(scene, "Girl");
  ASSERT_NE(girl, nullptr);
  ExpectAt(*girl, art["road"][art["figures"]["start"].get<int>()], "the girl");
  EXPECT_EQ((*Component(*girl, "PlayerMovement"))["roadPoints"], nlohmann::json(paths))
      << "every road point, in the order of the road";

  const nlohmann::json* shops = Child(scene, "Buildings");
  ASSERT_NE(shops, nullptr);
  for (auto& b : art["buildings"]) {
    const int n = b["number"].get<int>();
    const nlohmann::json* shop = Child(*shops, "Building" + std::to_string(n));
    ASSERT_NE(shop, nullptr) << n;
    ExpectAt(*shop, b, "building " + std::to_string(n));
    const nlohmann::json& building = *Component(*shop, "Building");
    EXPECT_EQ(building["buildingNumber"], n);
    EXPECT_EQ(building["unlockedSprite"], b["sprite"]);
    EXPECT_EQ((*Component(*shop, "SpriteRenderer"))["sprite"], b["lockedSprite"]);
    EXPECT_EQ(building["entrancePoint"], paths[b["entrance"].get<size_t>()]);
  }
}

}  // namespace
}  // namespace content_test
