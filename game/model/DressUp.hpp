// DressUp: "dress me up", an outfit drawn at random from the items the player may wear. The
// same seed and the same choices give the same outfit on every machine (the draw uses the
// generator's raw numbers, never a library distribution, whose results differ between
// standard libraries).
//
// The rules keep the doll dressed: hair is never left empty; she wears either a dress or a
// blouse with a skirt or trousers; every other category is worn or left empty, one chance in two.
// A held category stays exactly as it is, and the rules work around it (a held dress means no
// skirt and no trousers are drawn).
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace game {

struct Catalogue;
class Outfit;
class Unlocks;

class DressUp {
 public:
  struct Category {
    std::string name;
    std::vector<std::string> items;  // the ids that may be worn (unlocked), in catalogue order
  };

  // The new outfit, by category, for every category of `categories`: an id, or "" to leave it
  // empty. Held categories come back as `worn` has them.
  static std::map<std::string, std::string> Pick(const std::vector<Category>& categories,
                                                 const std::map<std::string, std::string>& worn,
                                                 const std::set<std::string>& held, uint64_t seed);

  // Dresses `outfit` so: every layer of the catalogue, from its unlocked items, the held
  // categories left alone, as one undo step of `frame` (each changed layer is taken off, then
  // put on, so undo gives back exactly what was worn).
  static void Dress(Outfit& outfit, const Catalogue& catalogue, const Unlocks& unlocks, uint64_t seed,
                    long long frame);
};

}  // namespace game
