/*
 * Turns the art data into one flat list of named jobs and writes the JSON catalogue. AllJobs
 * paints nothing itself: the item, girl and tab work sits in lambdas that create their own canvas
 * when run and save through SpritePath. The list is built in full first and narrowed by name
 * prefix at the end.
 */
#include "tools/artgen/Generator.hpp"

#include <fstream>
#include <nlohmann/json.hpp>

#include "tools/artgen/Body.hpp"
#include "tools/artgen/ButtonArt.hpp"
#include "tools/artgen/Canvas.hpp"
#include "tools/artgen/FindDiffArt.hpp"
#include "tools/artgen/GirlPainter.hpp"
#include "tools/artgen/ItemPainters.hpp"
#include "tools/artgen/MapArt.hpp"
#include "tools/artgen/SoundBank.hpp"
#include "tools/artgen/SpotMarkArt.hpp"
#include "tools/artgen/UiArt.hpp"

namespace artgen {

namespace fs = std::filesystem;

fs::path SpritePath(const fs::path& out, const std::string& resource) {
  return out / "sprites" / (resource + ".png");
}

namespace {
constexpr int kScreenW = 1080, kScreenH = 1920;

// An unknown painter counts as not full screen, so such an item still gets a job, and PaintItem
// throws when that job runs.
bool FullScreen(const ItemSpec& item) {
  const PainterKind* painter = FindPainter(item.painter);
  return painter && painter->fullScreen;
}

// The item is painted once, and both card states are made from that same canvas, so the worn
// sprite has to be finished before the loop.
void ItemJob(const ArtData& data, const ItemSpec& item, const fs::path& out) {
  const bool screen = FullScreen(item);
  Canvas worn(screen ? kScreenW : body::kWidth, screen ? kScreenH : body::kHeight);
  PaintItem(Painter(worn.Cr()), item);
  worn.SavePng(SpritePath(out, "stickers/" + item.category + "/" + item.id));
  for (bool on : {false, true}) {
    Canvas card(kCardSize, kCardSize);
    PaintItemCard(card, worn, data.Category(item.category), on);
    card.SavePng(SpritePath(out, "BTNSSTICKERS/" + item.category + "/" + item.id + (on ? "_on" : "_off")));
  }
}
}  // namespace

std::vector<Job> AllJobs(const ArtData& data, const GenerateOptions& o) {
  // Checked before the list is built, so a bad painter, tab icon or card look stops generation
  // here instead of inside a running job.
  CheckCategoryArt(data);
  std::vector<Job> jobs;
  // The lambdas copy this path but refer to data and its items and girls, so data must outlive the
  // returned jobs.
  const fs::path out = o.out;
  // Big jobs first so the two threads finish together.
  for (const auto& item : data.Items())
    if (FullScreen(item))
      jobs.push_back({"item/" + item.id, [&data, &item, out] { ItemJob(data, item, out); }});
  for (const auto& j : FindDiffJobs(data, out)) jobs.push_back(j);
  for (const auto& j : MapJobs(data, out)) jobs.push_back(j);
  for (const auto& j : UiJobs(data, out)) jobs.push_back(j);
  for (const auto& j : SpotMarkJobs(out)) jobs.push_back(j);
  for (const auto& j : SoundJobs(out)) jobs.push_back(j);
  for (const auto& g : data.Girls())
    jobs.push_back({"girl/" + g.name, [&data, &g, out] {
                      Canvas c(body::kWidth, body::kHeight);
                      PaintGirl(Painter(c.Cr()), data, g);
                      c.SavePng(SpritePath(out, "girls/" + g.name));
                    }});
  for (const auto& item : data.Items())
    if (!FullScreen(item))
      jobs.push_back({"item/" + item.id, [&data, &item, out] { ItemJob(data, item, out); }});
  for (const auto& cat : data.Categories())
    jobs.push_back({"tab/" + cat, [&data, cat, out] {
                      for (bool on : {false, true}) {
                        Canvas tab(kTabSize, kTabSize);
                        PaintCategoryTab(tab, data.Category(cat), on);
                        tab.SavePng(SpritePath(out, "categories/" + cat + (on ? "_on" : "_off")));
                      }
                    }});
  jobs.push_back({"data/catalogue", [&data, out] { WriteCatalogue(data, out / "catalogue.json"); }});
  if (!o.only.empty()) {
    std::vector<Job> picked;
    // Searching backwards from position 0 can match only at the start of the name. It is a plain
    // prefix: "item/dress_1" also picks "item/dress_10", and a prefix that fits nothing gives an
    // empty list.
    for (auto& j : jobs)
      if (j.name.rfind(o.only, 0) == 0) picked.push_back(std::move(j));
    return picked;
  }
  return jobs;
}

void WriteCatalogue(const ArtData& data, const fs::path& file) {
  nlohmann::json j;
  j["clotingNames"] = nlohmann::json::array();
  // Looping over categories outside groups the ids in category order, keeping the data's item
  // order within each. An item whose category is not listed is left out.
  for (const auto& cat : data.Categories())
    for (const auto& item : data.Items())
      if (item.category == cat) j["clotingNames"].push_back(item.id);
  j["presentsNames"] = data.Presents();
  j["girls"] = nlohmann::json::array();
  for (const auto& g : data.Girls()) j["girls"].push_back(g.name);
  j["defaultHair"] = data.DefaultHair();
  j["categoriesOrder"] = data.Categories();
  j["stages"] = data.Stages();
  j["layerOrder"] = data.LayerOrder();
  fs::create_directories(file.parent_path());
  std::ofstream f(file);
  f << j.dump(1) << "\n";
  // A failed open also leaves the stream in a failed state, so this one check covers it too.
  if (!f) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace artgen
