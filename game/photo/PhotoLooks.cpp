#include "game/photo/PhotoLooks.hpp"

#include <system_error>
#include <vector>

#include "engine/core/AppInfo.hpp"
#include "engine/core/Log.hpp"
#include "engine/storage/SettingsStore.hpp"
#include "game/photo/PhotoFiles.hpp"

namespace game {
namespace fs = std::filesystem;
namespace {

const eng::TableLayout& Layout() {
  static const eng::TableLayout layout{PhotoLooks::kTable, {"file", "girl", "items"}};
  return layout;
}

// The row of `picture`: its number, if the gallery's numbering named it.
std::optional<int> RowOf(const fs::path& picture) {
  return DollGalleryPictureNumber(picture.filename().string());
}

}  // namespace

void PhotoLooks::Record(eng::SettingsStore& store, const fs::path& picture, const std::string& girl,
                        const std::map<std::string, std::string>& worn) {
  const std::optional<int> n = RowOf(picture);
  if (!n) {
    eng::Log::Warning("Photo looks: " + picture.filename().string() +
                      " is not a numbered photo; no look kept");
    return;
  }
  store.OpenTable(Layout());
  // A row of an earlier photo of this number (deleted, its row not yet forgotten) is replaced.
  store.PutRow(kTable, *n,
               {{"file", picture.filename().string()},
                {"girl", girl},
                {"items", Looks::ItemsText(Looks::Recorded(worn))}});
}

std::optional<Look> PhotoLooks::Find(eng::SettingsStore& store, const fs::path& picture) {
  const std::optional<int> n = RowOf(picture);
  if (!n) return std::nullopt;
  store.OpenTable(Layout());
  const eng::TableRows& rows = store.Rows(kTable);
  const auto row = rows.find(*n);
  if (row == rows.end()) return std::nullopt;
  const std::string* file = Looks::TextCell(row->second, "file");
  if (!file || *file != picture.filename().string()) return std::nullopt;
  Look look;
  std::string why;
  if (!Looks::ReadRow(*n, row->second, look, why)) {
    eng::Log::Warning("Photo looks: the look of " + *file + " is skipped: " + why);
    return std::nullopt;
  }
  return look;
}

void PhotoLooks::Forget(eng::SettingsStore& store, const fs::path& picture) {
  const std::optional<int> n = RowOf(picture);
  if (!n) return;
  store.OpenTable(Layout());
  const eng::TableRows& rows = store.Rows(kTable);
  const auto row = rows.find(*n);
  if (row == rows.end()) return;
  // Also a row that cannot be read as a look: it goes with its photo.
  if (const std::string* file = Looks::TextCell(row->second, "file");
      file && *file == picture.filename().string())
    store.DeleteRow(kTable, *n);
}

int PhotoLooks::ForgetMissing(eng::SettingsStore& store) {
  store.OpenTable(Layout());
  std::vector<long long> gone;
  for (const auto& [id, row] : store.Rows(kTable)) {
    const std::string* file = Looks::TextCell(row, "file");
    if (!file) continue;
    // Only a file surely absent: one that cannot be looked at (no rights, a failing disk) may
    // still be the player's.
    std::error_code ec;
    const fs::file_status status =
        fs::symlink_status(eng::AppInfo::DataDir() / fs::path(*file).filename(), ec);
    if (status.type() == fs::file_type::not_found) gone.push_back(id);
  }
  for (long long id : gone) store.DeleteRow(kTable, id);
  if (!gone.empty())
    eng::Log::Info("Photo looks: forgot " + std::to_string(gone.size()) + " of photos no longer there");
  return int(gone.size());
}

}  // namespace game
