/*
 * Draws a random outfit from a seed and puts it on the doll. Dress gathers the unlocked items of
 * each catalogue layer, Pick chooses among them, and Outfit::WearAll applies the result as steps
 * of one frame. Pick settles the held categories first, then the body, then the rest. The draws
 * share one generator, so changing their order, or the order of the categories, changes what a
 * seed gives.
 */
#include "game/model/DressUp.hpp"

#include <random>

#include "game/model/Catalogue.hpp"
#include "game/model/Outfit.hpp"
#include "game/model/Unlocks.hpp"

namespace game {

namespace {

bool Has(const std::map<std::string, std::string>& outfit, const std::string& c) {
  auto it = outfit.find(c);
  return it != outfit.end() && !it->second.empty();
}

}  // namespace

std::map<std::string, std::string> DressUp::Pick(const std::vector<Category>& categories,
                                                 const std::map<std::string, std::string>& worn,
                                                 const std::set<std::string>& held, uint64_t seed) {
  std::mt19937_64 gen(seed);
  // `n` must not be 0, as the modulo would divide by zero; the callers check for items first.
  auto below = [&gen](size_t n) { return static_cast<size_t>(gen() % n); };
  std::map<std::string, std::string> out;
  std::map<std::string, const Category*> byName;
  for (const Category& c : categories) {
    byName[c.name] = &c;
    if (held.count(c.name)) {
      auto it = worn.find(c.name);
      out[c.name] = it == worn.end() ? "" : it->second;
    }
  }
  auto free = [&](const std::string& c) {
    return byName.count(c) && !held.count(c) && !byName[c]->items.empty();
  };
  auto draw = [&](const std::string& c) {
    const auto& items = byName[c]->items;
    out[c] = items[below(items.size())];
  };

  // The body: a dress, or a blouse with a skirt or trousers, fitted around what is held.
  const bool heldDress = held.count("dress") && Has(out, "dress");
  // A bottom held empty does not count here, so the other one may still be drawn.
  const bool heldBottom =
      (held.count("skirts") && Has(out, "skirts")) || (held.count("pants") && Has(out, "pants"));
  bool wantDress;
  if (heldDress) {
    wantDress = true;
  } else if (heldBottom || (held.count("blouses") && Has(out, "blouses"))) {
    wantDress = false;
  } else {
    // With a dress and skirts both free, below(2) decides: 0 gives the dress, 1 the blouse and
    // bottom. With no free bottom the dress is taken either way.
    wantDress = free("dress") && (below(2) == 0 || !(free("skirts") || free("pants")));
  }
  if (wantDress) {
    if (free("dress")) draw("dress");
  } else {
    if (free("blouses")) draw("blouses");
    if (!heldBottom) {
      std::vector<std::string> bottoms;
      for (const char* b : {"skirts", "pants"})
        if (free(b)) bottoms.push_back(b);
      if (!bottoms.empty()) draw(bottoms[below(bottoms.size())]);
    }
  }
  for (const Category& c : categories) {
    if (held.count(c.name) || out.count(c.name)) continue;
    const bool body = c.name == "dress" || c.name == "blouses" || c.name == "skirts" || c.name == "pants";
    if (body || c.items.empty()) {
      // The empty entry matters: WearAll leaves unnamed layers alone, so without it a worn skirt
      // would stay on under a newly drawn dress.
      out[c.name] = "";
    } else if (c.name == "hair" || below(2) == 0) {
      draw(c.name);
    } else {
      out[c.name] = "";
    }
  }
  return out;
}

void DressUp::Dress(Outfit& outfit, const Catalogue& catalogue, const Unlocks& unlocks, uint64_t seed,
                    long long frame) {
  std::vector<Category> categories;
  for (const std::string& layer : catalogue.layerOrder) {
    Category c{layer, {}};
    // With the underscore, layer "hair" does not claim an id such as "hairpin_1".
    const std::string prefix = layer + "_";
    for (const std::string& id : catalogue.itemNames)
      if (id.rfind(prefix, 0) == 0 && unlocks.IsStored(id)) c.items.push_back(id);
    categories.push_back(std::move(c));
  }
  std::map<std::string, std::string> picked = Pick(categories, outfit.worn(), outfit.held(), seed);
  for (const std::string& layer : outfit.held()) picked.erase(layer);
  outfit.WearAll(picked, frame);
}

}  // namespace game
