// Looks: the outfits the player kept ("My looks"), to wear again in one tap. One row per look in
// the settings store's table "looks": its id (the moment it was kept, in milliseconds since 1970,
// so the newest has the largest), the girl, the worn items by id and the thumbnail's file name.
// A row is written in the frame's commit with everything else of that frame: a look is kept
// whole or not at all. Its thumbnail is written first (the caller does that), so a row never
// names a picture that is still being written; a row whose picture is missing shows a plain card.
//
// Wearing a look puts on what the catalogue still has and the player may wear; the rest is left
// out and named, and the layers of what was left out are emptied (hair stays as it is, the doll
// is never bald). The whole change is one undo step. A doll-gallery photo records its look the
// same way (game/photo/PhotoLooks), and is worn again by the same rule.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/storage/SettingsFile.hpp"

namespace eng {
class SettingsStore;
}

namespace game {

struct Catalogue;
class Outfit;
class Session;
class Unlocks;

struct Look {
  long long id = 0;                          // when it was kept, ms since 1970
  std::string girl;                          // the girl's name
  std::map<std::string, std::string> items;  // worn item by layer (empty layers not kept)
  std::string thumbnail;                     // file name of its picture, "" for none
};

class Looks {
 public:
  static constexpr const char* kTable = "looks";

  // Reads the kept looks from `store` (opening its table). A row that cannot be read as a look
  // is skipped with a log line and left in the file.
  void Load(eng::SettingsStore& store);
  // Loads them the first time only (the screens call this before they read them).
  void LoadOnce(eng::SettingsStore& store) {
    if (!loaded_) Load(store);
  }
  // Newest first.
  const std::vector<Look>& all() const { return looks_; }
  const Look* Find(long long id) const;

  // Keeps a look of `worn` (empty layers dropped) at `nowMs` (a later id if that one is taken);
  // returns it.
  const Look& Keep(eng::SettingsStore& store, const std::string& girl,
                   const std::map<std::string, std::string>& worn, const std::string& thumbnail,
                   long long nowMs);
  // Forgets a look; false when there is none with `id`.
  bool Delete(eng::SettingsStore& store, long long id);

  // What wearing `look` did: the item ids it left out (no longer in the catalogue, or locked).
  struct Worn {
    std::vector<std::string> leftOut;
  };
  static Worn Wear(const Look& look, Outfit& outfit, const Catalogue& catalogue, const Unlocks& unlocks,
                   long long frame);

  // The layer an item id belongs to ("dress_3" -> "dress"), "" if it has none.
  static std::string LayerOf(const std::string& id);
  // What of `worn` a look records: the items on their own layers, empty layers dropped.
  static std::map<std::string, std::string> Recorded(const std::map<std::string, std::string>& worn);
  // The items as a row stores them (the ids, separated by spaces), and back: false with the
  // reason for an id of no category or two ids of one layer.
  static std::string ItemsText(const std::map<std::string, std::string>& items);
  static bool ReadItems(const std::string& text, std::map<std::string, std::string>& items, std::string& why);
  // A look's columns of a table row, as the tables of looks hold them: "girl", "items" and
  // "thumbnail" (none: ""). False, with the reason, for a row that is not a whole look.
  static bool ReadRow(long long id, const eng::TableRow& row, Look& out, std::string& why);
  // The text in a row's `column`; null if it has none or holds no text.
  static const std::string* TextCell(const eng::TableRow& row, const char* column);

  // Raised when a look is kept or deleted.
  eng::Event<> changed;

  // The look chosen in the menu (a kept look, or a photo's), put on when the wardrobe next starts.
  std::optional<Look> toWear;
  // Chooses `look` to be put on when the wardrobe next starts, and its girl in `session` (the
  // caller then opens the game).
  void ChooseToWear(const Look& look, Session& session);

 private:
  std::vector<Look> looks_;  // newest first
  bool loaded_ = false;
};

}  // namespace game
