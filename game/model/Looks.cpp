/*
 * Keeps outfits as rows of a settings table, mirrored newest first in looks_, and puts one back on
 * the doll. Load reads the rows through ReadRow and ReadItems; Keep and Delete change the table
 * and looks_ together, then raise `changed`. A row stores item ids without their layers, so
 * ReadItems works each layer out again with LayerOf. Recorded applies the same test beforehand, so
 * an item that would come back on another layer is not written.
 */
#include "game/model/Looks.hpp"

#include <algorithm>
#include <sstream>

#include "engine/core/Log.hpp"
#include "engine/storage/SettingsStore.hpp"
#include "game/model/Catalogue.hpp"
#include "game/model/Outfit.hpp"
#include "game/model/Session.hpp"
#include "game/model/Unlocks.hpp"

namespace game {
namespace {

const eng::TableLayout& Layout() {
  static const eng::TableLayout layout{Looks::kTable, {"girl", "items", "thumbnail"}};
  return layout;
}

}  // namespace

// The pointer leads into `row` and is good no longer than that row is.
const std::string* Looks::TextCell(const eng::TableRow& row, const char* column) {
  const auto cell = row.find(column);
  return cell == row.end() ? nullptr : std::get_if<std::string>(&cell->second);
}

bool Looks::ReadRow(long long id, const eng::TableRow& row, Look& out, std::string& why) {
  const std::string* girl = TextCell(row, "girl");
  const std::string* items = TextCell(row, "items");
  const std::string* thumbnail = TextCell(row, "thumbnail");
  if (!girl || !items) {
    why = !girl ? "no girl" : "no items";
    return false;
  }
  // Filled before the items are read, so `out` can hold a partial look when the result is false.
  out = Look{id, *girl, {}, thumbnail ? *thumbnail : ""};
  return ReadItems(*items, out.items, why);
}

std::string Looks::LayerOf(const std::string& id) {
  // The last underscore is the cut: "a_b_3" gives "a_b", while "_3" and "plain" give "".
  const size_t cut = id.rfind('_');
  return cut == std::string::npos || cut == 0 ? "" : id.substr(0, cut);
}

std::map<std::string, std::string> Looks::Recorded(const std::map<std::string, std::string>& worn) {
  std::map<std::string, std::string> items;
  for (const auto& [layer, item] : worn)
    if (!item.empty() && LayerOf(item) == layer) items[layer] = item;
  return items;
}

std::string Looks::ItemsText(const std::map<std::string, std::string>& items) {
  std::string text;
  for (const auto& entry : items) text += (text.empty() ? "" : " ") + entry.second;
  return text;
}

bool Looks::ReadItems(const std::string& text, std::map<std::string, std::string>& items, std::string& why) {
  items.clear();
  std::istringstream ids(text);
  for (std::string item; ids >> item;) {
    const std::string layer = LayerOf(item);
    if (layer.empty() || items.count(layer)) {
      why = "item '" + item + "' " + (layer.empty() ? "has no category" : "shares its layer");
      return false;
    }
    items[layer] = item;
  }
  return true;
}

void Looks::ChooseToWear(const Look& look, Session& session) {
  session.girlName = look.girl;
  // This is a copy, so the choice outlasts the deletion of the kept look.
  toWear = look;
}

void Looks::Load(eng::SettingsStore& store) {
  looks_.clear();
  loaded_ = true;
  store.OpenTable(Layout());
  const eng::TableRows& rows = store.Rows(kTable);
  // The ids ascend, so walking the rows backwards puts the newest first.
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    Look look;
    std::string why;
    if (ReadRow(it->first, it->second, look, why)) {
      looks_.push_back(std::move(look));
    } else {
      eng::Log::Warning("Look " + std::to_string(it->first) + " skipped: " + why);
    }
  }
}

// The pointer leads into looks_, so the next Load, Keep or Delete can invalidate it.
const Look* Looks::Find(long long id) const {
  for (const Look& look : looks_)
    if (look.id == id) return &look;
  return nullptr;
}

const Look& Looks::Keep(eng::SettingsStore& store, const std::string& girl,
                        const std::map<std::string, std::string>& worn, const std::string& thumbnail,
                        long long nowMs) {
  store.OpenTable(Layout());
  long long id = nowMs;
  const eng::TableRows& rows = store.Rows(kTable);
  // The table is asked rather than looks_, so the ids of rows that Load skipped count too. With a
  // last id of 1005 and a clock at 1000, the new id is 1006.
  if (!rows.empty()) id = std::max(id, rows.rbegin()->first + 1);  // newest keeps the largest id
  Look look{id, girl, Recorded(worn), thumbnail};
  store.PutRow(kTable, id, {{"girl", girl}, {"items", ItemsText(look.items)}, {"thumbnail", thumbnail}});
  looks_.insert(looks_.begin(), std::move(look));
  changed.Invoke();
  return looks_.front();
}

bool Looks::Delete(eng::SettingsStore& store, long long id) {
  const auto it = std::find_if(looks_.begin(), looks_.end(), [id](const Look& l) { return l.id == id; });
  // A row that Load skipped is not in looks_, so it is not deleted here.
  if (it == looks_.end()) return false;
  looks_.erase(it);
  store.DeleteRow(kTable, id);
  changed.Invoke();
  return true;
}

Looks::Worn Looks::Wear(const Look& look, Outfit& outfit, const Catalogue& catalogue, const Unlocks& unlocks,
                        long long frame) {
  Worn result;
  std::map<std::string, std::string> target;
  // Layers the look has no item for keep this "" and are emptied, hair excepted.
  for (const std::string& layer : catalogue.layerOrder) target[layer] = "";
  // Her own hair is hers to wear, locked or not, as the wardrobe puts it on when she arrives.
  const int girl = catalogue.GirlIndex(look.girl);
  // An index outside defaultHair gives "", which matches no recorded item, so only unlocked hair
  // passes then.
  const std::string ownHair =
      girl >= 0 && girl < static_cast<int>(catalogue.defaultHair.size()) ? catalogue.defaultHair[girl] : "";
  for (const auto& [layer, id] : look.items) {
    const bool known =
        target.count(layer) &&
        std::find(catalogue.itemNames.begin(), catalogue.itemNames.end(), id) != catalogue.itemNames.end();
    if (known && (unlocks.IsStored(id) || id == ownHair)) {
      target[layer] = id;
    } else {
      result.leftOut.push_back(id);
      // Without an entry WearAll skips the hair; an entry left at "" would take it off.
      if (layer == "hair") target.erase(layer);
    }
  }
  if (!look.items.count("hair")) target.erase("hair");
  outfit.WearAll(target, frame);
  return result;
}

}  // namespace game
