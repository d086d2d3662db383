/*
 * Connects the names used in the data to the painter functions and card looks, through two
 * constant tables. FindPainter is the shared lookup: PaintItem calls the function it finds,
 * CardShowsOf takes the default look from it, and CheckCategoryArt uses it to reject bad
 * categories with a message listing the choices.
 */
#include "tools/artgen/ItemPainters.hpp"

#include <map>
#include <stdexcept>

#include "tools/artgen/TabIcons.hpp"

namespace artgen {

namespace {

const std::map<std::string, PainterKind>& Painters() {
  using C = CardShows;
  // Built on the first call, which C++ makes safe across threads, and never changed after that, so
  // jobs can read it in parallel and the pointers FindPainter hands out stay valid.
  static const std::map<std::string, PainterKind> painters{
      {"bg", {PaintBackground, true, C::SceneMiddle}}, {"hair", {PaintHair, false, C::OnHead}},
      {"dress", {PaintDress, false, C::Whole}},        {"blouses", {PaintBlouse, false, C::Whole}},
      {"skirts", {PaintSkirt, false, C::Whole}},       {"pants", {PaintPants, false, C::Whole}},
      {"tights", {PaintTights, false, C::OnePair}},    {"shoes", {PaintShoes, false, C::OnePair}},
      {"hats", {PaintHat, false, C::Whole}},           {"bags", {PaintBag, false, C::Whole}},
      {"glasses", {PaintGlasses, false, C::Whole}},    {"accessories", {PaintAccessory, false, C::Whole}},
      {"jewelry", {PaintJewelry, false, C::OnePair}},  {"pets", {PaintPet, false, C::Whole}},
  };
  return painters;
}

const std::map<std::string, CardShows>& CardLooks() {
  static const std::map<std::string, CardShows> looks{{"whole", CardShows::Whole},
                                                      {"onePair", CardShows::OnePair},
                                                      {"sceneMiddle", CardShows::SceneMiddle},
                                                      {"onHead", CardShows::OnHead}};
  return looks;
}

std::string Joined(const std::vector<std::string>& names) {
  std::string s;
  for (const auto& n : names) s += (s.empty() ? "" : ", ") + n;
  return s;
}

// Takes either table because only the keys are used. std::map keeps them sorted, so the message
// lists them alphabetically.
template <class Map>
std::string Choices(const Map& m) {
  std::vector<std::string> names;
  for (const auto& [name, _] : m) names.push_back(name);
  return Joined(names);
}

}  // namespace

const PainterKind* FindPainter(const std::string& name) {
  auto it = Painters().find(name);
  return it == Painters().end() ? nullptr : &it->second;
}

// A look named by the category wins over the painter's default: with the "shoes" painter, an empty
// name gives OnePair but "whole" gives Whole. The painter is looked up only when the name is
// empty.
CardShows CardShowsOf(const CategorySpec& category) {
  if (category.cardShows.empty()) {
    const PainterKind* painter = FindPainter(category.painter);
    if (!painter) throw std::runtime_error("category " + category.name + ": no painter " + category.painter);
    return painter->cardShows;
  }
  auto it = CardLooks().find(category.cardShows);
  if (it == CardLooks().end())
    throw std::runtime_error("category " + category.name + ": no card look '" + category.cardShows +
                             "' (one of " + Choices(CardLooks()) + ")");
  return it->second;
}

void CheckCategoryArt(const ArtData& data) {
  for (const auto& name : data.Categories()) {
    const CategorySpec& c = data.Category(name);
    if (!FindPainter(c.painter))
      throw std::runtime_error("category " + name + ": no painter '" + c.painter + "' (one of " +
                               Choices(Painters()) + ")");
    if (!HasTabIcon(c.icon))
      throw std::runtime_error("category " + name + ": no tab icon '" + c.icon + "' (one of " +
                               Joined(TabIconNames()) + ")");
    // The result is dropped; the call is made because it throws on an unknown card look.
    CardShowsOf(c);
  }
}

Look FabricLook(const ItemSpec& item) {
  Look l;
  l.pattern = item.pattern;
  // Replaces whatever scale the copied pattern carried, with 1.0 as the fallback.
  l.pattern.scale = item.Num("patternScale", 1.0);
  return l;
}

// The canvas size is not checked here, so the caller must choose it from the painter's fullScreen
// flag first, as ItemJob does.
void PaintItem(const Painter& p, const ItemSpec& item) {
  const PainterKind* painter = FindPainter(item.painter);
  if (!painter) throw std::runtime_error("no painter " + item.painter + " for " + item.id);
  painter->paint(p, item);
}

}  // namespace artgen
