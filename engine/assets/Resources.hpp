// Resources: the art and data packed with the game, found by resource path under a content root.
//
// A sprite's resource path has no extension: "stickers/hair/hair_3" is the file
// <root>/sprites/stickers/hair/hair_3.png. Loaded sprites are cached by path with weak references:
// while anyone holds a sprite, loading the same path again gives the same sprite; once the last
// holder lets it go, its memory is freed and the next load reads the file again.
//
// The content root, unless SetRoot names one (see FindContentRoot):
//   1. the environment variable WT_CONTENT_DIR, when set and not empty;
//   2. <folder of the executable>/../share/wardrobe-town/content, when it exists (installed game);
//   3. <folder of the executable>/../content (the build tree: build/app/x -> build/content).
//
// All functions are safe to call from any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/Sprite.hpp"

namespace eng {

// The content root for a program at `executable` (argv[0] or /proc/self/exe), with
// `overrideDir` in the role of WT_CONTENT_DIR (empty: not set). A bare program name without a
// folder (found through PATH) stands for the running process.
std::filesystem::path FindContentRoot(const std::filesystem::path& executable, std::string_view overrideDir);
// The same, reading WT_CONTENT_DIR from the environment.
std::filesystem::path FindContentRoot(const std::filesystem::path& executable);

class Resources {
 public:
  // Content folder that resource paths are looked up in. Changing it empties the cache (sprites
  // already handed out stay valid).
  static void SetRoot(std::filesystem::path root);
  // The current root; found with FindContentRoot("/proc/self/exe") on first use if none was set.
  static std::filesystem::path Root();

  // The sprite at a resource path, a full-texture sprite with its pivot at the centre, named after
  // the path's last component ("hair_3"). Only the file's header is read here: the texture knows
  // its size and decodes its pixels when they are first used (see Texture), from the same file
  // again after a draw device released them. A mostly transparent picture is kept cropped to its
  // visible box (see CropToVisible); the sprite still spans the whole picture. A missing file
  // gives nullptr and one info line per path; a file whose header is not that of a picture the
  // decoder takes (or too large) gives nullptr and one warning per path, and a file whose pixels
  // turn out damaged draws transparent, with one warning. Paths that would leave the content root
  // (absolute, or with "..") are refused the same way.
  static std::shared_ptr<Sprite> LoadSprite(std::string_view path);
  // Drops the cache entry of `sprite`: its memory goes once the current holders let it go, and the
  // next LoadSprite of its path reads the file again.
  static void UnloadAsset(const std::shared_ptr<Sprite>& sprite);
  // Number of cached sprites still held by someone.
  static size_t CachedCount();

  // The bytes of <root>/<path> (path with its extension: "sounds/click.wav"). Missing: nullopt and
  // an info line.
  static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path);

  // The file a sprite resource path maps to, or empty for a refused path.
  static std::filesystem::path SpriteFile(std::string_view path);
};

}  // namespace eng
