// The picture data of the find-the-difference book (finddiff.json), read with the scene files'
// type checks (eng::FieldTraits): every error names the file, the pair and the field, as
//   finddiff.json: pairs[3] "pair_4": spots[1].x: expected a number, found string
//
//   { "width": 1000, "height": 700,                     the picture's units, 16 to 16384
//     "pairs": [ { "name": "pair_1",                    1 to 256 characters
//                  "a": "finddiff/pair_1_a", "b": ...,  sprite paths of the picture and its
//                                                       altered copy, 1 to 256 characters
//                  "spots": [ { "x": 767, "y": 394, "r": 40 }, ... ] } ] }
//                                                       1 to 32 spots, each inside the picture,
//                                                       its radius above 0 and at most half the
//                                                       picture's shorter side
// Other fields ("kind", "scene", "origin") are notes for people and are not read. A pair that
// breaks a rule is kept with its error, so that the book leaves it out and plays the rest; a file
// whose size or list of pairs is broken cannot be used at all.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace game {

struct FindDiffSpotData {
  float x = 0, y = 0, r = 0;
};

struct FindDiffPairData {
  std::string name, picture, altered;
  std::vector<FindDiffSpotData> spots;
  float width = 0, height = 0;  // the file's units, for placing the spots
  std::string error;            // why the pair cannot be played; empty when it can
};

inline constexpr size_t kMaxFindDiffText = 256;
inline constexpr size_t kMaxFindDiffSpots = 32;
inline constexpr size_t kMaxFindDiffPairs = 256;

// Reads `doc` (from the file named `file`) into `pairs`. False with `error` when the file cannot be
// used at all; a pair's own error is in its `error`.
bool ReadFindDiffData(const nlohmann::json& doc, const std::string& file,
                      std::vector<FindDiffPairData>& pairs, std::string& error);

}  // namespace game
