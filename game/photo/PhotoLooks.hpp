// PhotoLooks: the look each doll-gallery photo was taken in, so that the gallery can put it on the
// doll again. One row per photo in the settings store's table "photo_looks", by the number in the
// photo's file name, holding that file name, the girl and the worn item ids (as a kept look holds
// them).
//
// The photo is written first (atomically), its row in the frame's commit after it; so a kill in
// between leaves a photo without a look (shown without "Wear again"), never a look of a photo
// that is not there. Deleting a photo deletes its row in that frame's commit; a row left behind
// by a kill in between names no file and shows nowhere, and the next visit of the gallery
// forgets it (ForgetMissing). A row counts for a photo only when it names that very file, so
// "Wardrobe Town07.png" never shows the look of "Wardrobe Town7.png".
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "game/model/Looks.hpp"

namespace eng {
class SettingsStore;
}

namespace game {

class PhotoLooks {
 public:
  static constexpr const char* kTable = "photo_looks";

  // Records that the doll-gallery photo `picture` shows `girl` wearing `worn` (empty layers are
  // not kept). A file not named by the gallery's numbering gets no look (logged).
  static void Record(eng::SettingsStore& store, const std::filesystem::path& picture, const std::string& girl,
                     const std::map<std::string, std::string>& worn);
  // The look of `picture`, if it carries one (its id is the photo's number, it has no thumbnail).
  // A row that cannot be read is no look (logged) and stays in the file.
  static std::optional<Look> Find(eng::SettingsStore& store, const std::filesystem::path& picture);
  // Forgets the look of `picture`, if it has one.
  static void Forget(eng::SettingsStore& store, const std::filesystem::path& picture);
  // Forgets the looks whose photo is no longer in the data folder; how many.
  static int ForgetMissing(eng::SettingsStore& store);
};

}  // namespace game
