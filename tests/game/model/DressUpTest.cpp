// "Dress me up": the same seed gives the same outfit, only wearable items are drawn, held
// categories stay as they are, and the doll is always dressed (hair, and a dress or a blouse
// with a skirt or trousers).
#include "game/model/DressUp.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using game::DressUp;
using Outfit = std::map<std::string, std::string>;

// Nine categories of four items each, such as tights_1 to tights_4. The order counts: a test below
// reaches the shoes by their position.
std::vector<DressUp::Category> Wardrobe() {
  std::vector<DressUp::Category> c;
  for (const char* name :
       {"tights", "blouses", "pants", "skirts", "dress", "shoes", "hair", "hats", "pets"}) {
    DressUp::Category cat{name, {}};
    for (int i = 1; i <= 4; ++i) cat.items.push_back(std::string(name) + "_" + std::to_string(i));
    c.push_back(cat);
  }
  return c;
}

// A category that is absent and one with an empty id both count as not worn; Pick answers with an
// empty id where it leaves a category empty.
bool Worn(const Outfit& o, const std::string& c) {
  auto it = o.find(c);
  return it != o.end() && !it->second.empty();
}

TEST(DressUpTest, TheSameSeedGivesTheSameOutfitAndSeedsDiffer) {
  const auto w = Wardrobe();
  std::set<Outfit> seen;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    const Outfit a = DressUp::Pick(w, {}, {}, seed);
    EXPECT_EQ(a, DressUp::Pick(w, {}, {}, seed)) << "seed " << seed;
    seen.insert(a);
  }
  // The margin of five allows for different seeds that happen to draw the same outfit.
  EXPECT_GE(seen.size(), 35u) << "forty seeds give (nearly) forty outfits";
  // Pinned: the draw is the generator's raw numbers, so this holds on every standard library.
  const Outfit pinned{{"blouses", ""},    {"dress", "dress_1"}, {"hair", "hair_1"},
                      {"hats", "hats_1"}, {"pants", ""},        {"pets", "pets_2"},
                      {"shoes", ""},      {"skirts", ""},       {"tights", "tights_3"}};
  // Adding, dropping or reordering draws in Pick can change this outfit even when all the dressing
  // rules still hold.
  EXPECT_EQ(DressUp::Pick(w, {}, {}, 42), pinned);
}

TEST(DressUpTest, EveryOutfitIsDressedFromTheOfferedItemsOnly) {
  auto w = Wardrobe();
  // Index 5 is "shoes", the sixth name in Wardrobe.
  w[5].items.clear();  // no shoes may be worn: the category is left empty
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const Outfit o = DressUp::Pick(w, {}, {}, seed);
    EXPECT_EQ(o.size(), w.size()) << "every category has its answer";
    for (const auto& c : w) {
      const std::string& id = o.at(c.name);
      // An empty id means nothing is worn there, so it is not looked for among the items.
      if (!id.empty()) {
        EXPECT_NE(std::find(c.items.begin(), c.items.end(), id), c.items.end()) << id;
      }
    }
    EXPECT_TRUE(Worn(o, "hair")) << "never bald";
    EXPECT_FALSE(Worn(o, "shoes"));
    const bool dress = Worn(o, "dress");
    const bool bottom = Worn(o, "skirts") || Worn(o, "pants");
    // Unequal booleans mean exactly one is true. With a dress, bottom is false and the blouse
    // check below then demands no blouse; without one, a blouse and either a skirt or trousers are
    // required.
    EXPECT_NE(dress, bottom) << "a dress, or a skirt or trousers";
    EXPECT_FALSE(Worn(o, "skirts") && Worn(o, "pants"));
    EXPECT_EQ(Worn(o, "blouses"), bottom) << "a blouse goes with the skirt or trousers";
  }
}

TEST(DressUpTest, HeldCategoriesStayAsTheyAreAndTheRestFitsAroundThem) {
  const auto w = Wardrobe();
  struct Case {
    const char* name;
    Outfit worn;
    std::set<std::string> held;
  };
  // In the last case hats are held but missing from the worn outfit, which is how a category held
  // empty is given.
  const Case cases[] = {
      {"a held dress: no skirt, no trousers", {{"dress", "dress_2"}}, {"dress"}},
      {"held trousers: no dress", {{"pants", "pants_3"}}, {"pants"}},
      {"a held empty hat stays empty", {{"hair", "hair_1"}}, {"hats", "hair"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (uint64_t seed = 1; seed <= 50; ++seed) {
      const Outfit o = DressUp::Pick(w, c.worn, c.held, seed);
      for (const std::string& h : c.held) {
        auto it = c.worn.find(h);
        // A held category that was not worn must come back as an empty id, not be left out: at()
        // throws if the key is absent.
        EXPECT_EQ(o.at(h), it == c.worn.end() ? "" : it->second) << h;
      }
      // A held dress must keep skirts and trousers away for every seed, not just for those that
      // would have drawn a dress anyway. The hat case enters neither branch and checks only the
      // held values.
      if (c.held.count("dress")) {
        EXPECT_FALSE(Worn(o, "skirts") || Worn(o, "pants"));
      }
      if (c.held.count("pants")) {
        EXPECT_FALSE(Worn(o, "dress") || Worn(o, "skirts"));
      }
    }
  }
}

}  // namespace
