// Sprites as configurable fields: in scene files a sprite is its resource path
// ("stickers/hair/hair_3") or null for none. A path that finds no picture leaves the field
// empty and writes a warning naming the path (the game runs on without that art).
#pragma once

#include <memory>

#include "engine/assets/Sprite.hpp"
#include "engine/core/FieldTraits.hpp"

namespace eng {

template <>
struct FieldTraits<std::shared_ptr<Sprite>> {
  static void Read(std::shared_ptr<Sprite>& out, const Json& j, LoadContext& ctx);
  static void Visit(std::shared_ptr<Sprite>&, const RefVisitor&) {}
};

}  // namespace eng
