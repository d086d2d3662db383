/*
 * Reads the picture data into checked pairs and keeps faults of the whole file apart from faults
 * of one pair. ReadFindDiffData returns false when the root, the common size or the list is
 * unusable; otherwise it passes each entry to ReadPair, whose helpers read and range-check one
 * field after another. They share one DataReader, which holds the first error and its place. That
 * error ends up in the pair's `error`, which callers must look at before they use the pair.
 */
#include "game/finddiff/FindDiffPictureBookData.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/FieldTraits.hpp"

namespace game {
namespace {

constexpr float kMinSide = 16, kMaxSide = 16384;

// A LoadContext that reads plain values only: it keeps the first error, prefixed with the file
// and the place being read.
class DataReader final : public eng::LoadContext {
 public:
  explicit DataReader(std::string file) : file_(std::move(file)) {}

  // The object and field that the next errors are about ("pairs[2] \"pair_3\".spots[1].x").
  void At(const std::string& where, const std::string& field) {
    // Either part may be empty without leaving a stray dot: "" with "width" gives "width", and
    // "pairs[0]" with "" gives "pairs[0]".
    location_ = where.empty() ? field : field.empty() ? where : where + "." + field;
  }
  // Reads `object[field]` with the scene files' checks; false (the error kept) when it is missing
  // or of the wrong type.
  template <class T>
  bool Read(const eng::Json& object, const std::string& where, const char* field, T& out) {
    At(where, field);
    const auto it = object.find(field);
    if (it == object.end()) return Refuse("missing");
    eng::FieldTraits<T>::Read(out, *it, *this);
    // A wrong type is reported through Error on this same reader, so success is read from error_.
    // An error left from an earlier pair would make every later read fail, hence the Clear before
    // each pair.
    return error_.empty();
  }
  // Returns false in every case, so that a failed check can report and leave in one statement.
  bool Refuse(const std::string& message) {
    Error(message);
    return false;
  }
  const std::string& error() const { return error_; }
  void Clear() { error_.clear(); }

  void Error(const std::string& message) override {
    if (error_.empty()) error_ = file_ + ": " + location_ + ": " + message;
  }
  // Runs the work at once, since this reader has no later step that would run it.
  void Defer(std::function<void()> fn) override { fn(); }
  eng::GameObject* ResolvePath(const std::string&) override { return nullptr; }
  eng::GameObject* LoadTemplate(const std::string&) override { return nullptr; }
  const eng::Json* Include(const eng::Json&) override {
    Error("picture data includes no other file");
    return nullptr;
  }

 private:
  std::string file_;
  std::string location_;
  std::string error_;
};

// A number as a person writes it: 1000, 0.5, 1e+30.
std::string Number(float v) {
  // A stream writes 1000 where std::to_string would write 1000.000000.
  std::ostringstream text;
  text << v;
  return text.str();
}

bool ReadText(DataReader& in, const eng::Json& object, const std::string& where, const char* field,
              std::string& out) {
  if (!in.Read(object, where, field, out)) return false;
  if (out.empty() || out.size() > kMaxFindDiffText)
    return in.Refuse("expected 1 to " + std::to_string(kMaxFindDiffText) + " characters, found " +
                     std::to_string(out.size()));
  return true;
}

bool ReadSide(DataReader& in, const eng::Json& doc, const char* field, float& out) {
  if (!in.Read(doc, "", field, out)) return false;
  // The range is tested as a negated whole, so that NaN, for which both comparisons are false, is
  // refused as well. The spot checks below are written the same way.
  if (!(out >= kMinSide && out <= kMaxSide))
    return in.Refuse("expected " + Number(kMinSide) + " to " + Number(kMaxSide) + ", found " + Number(out));
  return true;
}

bool ReadSpot(DataReader& in, const eng::Json& node, const std::string& where, float width, float height,
              FindDiffSpotData& spot) {
  if (!node.is_object()) {
    in.At(where, "");
    return in.Refuse("expected an object, found " + eng::JsonTypeName(node));
  }
  if (!in.Read(node, where, "x", spot.x)) return false;
  // The edges belong to the picture: with a width of 1000, both 0 and 1000 pass.
  if (!(spot.x >= 0 && spot.x <= width)) return in.Refuse("outside the picture (0 to " + Number(width) + ")");
  if (!in.Read(node, where, "y", spot.y)) return false;
  if (!(spot.y >= 0 && spot.y <= height))
    return in.Refuse("outside the picture (0 to " + Number(height) + ")");
  if (!in.Read(node, where, "r", spot.r)) return false;
  // Half the shorter side is the limit, so a picture of 1000 by 600 allows a radius up to 300.
  // Only the centre is held inside the picture; a circle near an edge may reach past it.
  const float maxRadius = std::min(width, height) / 2;
  if (!(spot.r > 0 && spot.r <= maxRadius))
    return in.Refuse("expected a radius above 0 and at most " + Number(maxRadius) + ", found " +
                     Number(spot.r));
  return true;
}

// Gives its result through `pair` and the reader's error. `where` is a copy because the pair's
// name is added to it once read, so that later messages name the pair as well as its index.
void ReadPair(DataReader& in, const eng::Json& node, std::string where, FindDiffPairData& pair) {
  if (!node.is_object()) {
    in.At(where, "");
    in.Refuse("expected an object, found " + eng::JsonTypeName(node));
    return;
  }
  if (!ReadText(in, node, where, "name", pair.name)) return;
  where += " \"" + pair.name + "\"";
  if (!ReadText(in, node, where, "a", pair.picture) || !ReadText(in, node, where, "b", pair.altered)) return;
  // The list is examined directly and not through Read, so the place for the messages below has to
  // be set by hand.
  in.At(where, "spots");
  const auto spots = node.find("spots");
  if (spots == node.end()) {
    in.Refuse("missing");
    return;
  }
  if (!spots->is_array()) {
    in.Refuse("expected a list, found " + eng::JsonTypeName(*spots));
    return;
  }
  // The count is checked before the resize, so the data cannot ask for more than kMaxFindDiffSpots
  // entries.
  if (spots->empty() || spots->size() > kMaxFindDiffSpots) {
    in.Refuse("expected 1 to " + std::to_string(kMaxFindDiffSpots) + " spots, found " +
              std::to_string(spots->size()));
    return;
  }
  pair.spots.resize(spots->size());
  for (size_t i = 0; i < spots->size(); ++i) {
    // One bad spot ends the reading and spoils the whole pair, since a picture with a difference
    // missing from its spots would be won too early.
    if (!ReadSpot(in, (*spots)[i], where + ".spots[" + std::to_string(i) + "]", pair.width, pair.height,
                  pair.spots[i]))
      return;
  }
}

}  // namespace

bool ReadFindDiffData(const nlohmann::json& doc, const std::string& file,
                      std::vector<FindDiffPairData>& pairs, std::string& error) {
  pairs.clear();
  DataReader in(file);
  if (!doc.is_object()) {
    error = file + ": expected an object, found " + eng::JsonTypeName(doc);
    return false;
  }
  float width = 0, height = 0;
  if (!ReadSide(in, doc, "width", width) || !ReadSide(in, doc, "height", height)) {
    error = in.error();
    return false;
  }
  in.At("", "pairs");
  const auto list = doc.find("pairs");
  if (list == doc.end() || !list->is_array()) {
    in.Refuse(list == doc.end() ? "missing" : "expected a list, found " + eng::JsonTypeName(*list));
    error = in.error();
    return false;
  }
  for (size_t i = 0; i < list->size() && i < kMaxFindDiffPairs; ++i) {
    FindDiffPairData pair;
    // The size is given once for the file, but each pair carries it, because ReadSpot checks
    // against it and the book scales by it.
    pair.width = width, pair.height = height;
    in.Clear();
    ReadPair(in, (*list)[i], "pairs[" + std::to_string(i) + "]", pair);
    pair.error = in.error();
    // Drops the spots read before the error, so a broken pair never carries a partial list.
    if (!pair.error.empty()) pair.spots.clear();
    pairs.push_back(std::move(pair));
  }
  if (list->size() > kMaxFindDiffPairs) {
    FindDiffPairData rest;
    // Pairs over the limit are not read but reported by one extra entry that holds only an error.
    // With 3 too many it says "the 3 pairs after the first" and the limit, and the book logs it
    // like any broken pair.
    rest.error = file + ": pairs: the " + std::to_string(list->size() - kMaxFindDiffPairs) +
                 " pairs after the first " + std::to_string(kMaxFindDiffPairs);
    pairs.push_back(std::move(rest));
  }
  // True means that the file was usable, not that any pair was: the list may be empty or hold
  // nothing but errors.
  return true;
}

}  // namespace game
