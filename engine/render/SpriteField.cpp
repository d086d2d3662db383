/*
 * Turns a scene file's JSON value into a sprite pointer: null clears it, and a non-string is
 * reported through the load context.
 */
#include "engine/render/SpriteField.hpp"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.hpp"
#include "engine/core/Log.hpp"

namespace eng {

void FieldTraits<std::shared_ptr<Sprite>>::Read(std::shared_ptr<Sprite>& out, const Json& j,
                                                LoadContext& ctx) {
  if (j.is_null()) {
    out = nullptr;
    return;
  }
  if (!j.is_string()) {
    // The return leaves `out` with the value it already had.
    ctx.Error("expected a sprite resource path, found " + JsonTypeName(j));
    return;
  }
  const std::string path = j.get<std::string>();
  out = Resources::LoadSprite(path);
  if (!out) Log::Warning("Sprite \"" + path + "\" was not found; the field stays empty");
}

}  // namespace eng
