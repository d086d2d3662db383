// The fuzz targets: each takes one input of arbitrary bytes and feeds it to a reader of outside
// data the way the game does. They must never crash, hang or leak, whatever the bytes.
//
//   SceneLoader  the bytes as a scene or template file, built against the shipped content (its
//                templates, sprites and includes resolve) and thrown away
//   Catalogue    the bytes as catalogue.json, read by the game model's catalogue reader
//   FindDiffData the bytes as finddiff.json, read by the mini-game's picture book
//   InputScript  the bytes as an input script (app/Script)
//   Image        the bytes as a picture file (PNG, JPEG, BMP)
//
// libFuzzer drives them in the fuzz build (fuzz/CMakeLists.txt, scripts/fuzz.sh); the regression
// test (tests/fuzz) replays the seed corpus and every saved finding through them in the ordinary
// and sanitizer builds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

struct Target {
  const char* name;
  int (*run)(const uint8_t* data, size_t size);
};

int SceneLoader(const uint8_t* data, size_t size);
int Catalogue(const uint8_t* data, size_t size);
int FindDiffData(const uint8_t* data, size_t size);
int InputScript(const uint8_t* data, size_t size);
int Image(const uint8_t* data, size_t size);

// Every target, by name ("scene", "catalogue", "finddiff", "script", "image").
const std::vector<Target>& Targets();

}  // namespace fuzz
