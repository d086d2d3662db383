// The share routine of the final frame and of the doll gallery: after the end of the frame the
// picture is written to the share file ("shared img.png" in the cache folder, replacing an earlier
// one) and handed to the share sheet with the product name as subject and the share text.
// `done`, if given, hears how the share went once the share sheet knows (a few frames later on
// the desktop, where it waits for its helper program); every failure is logged with its reason
// first.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Routine.hpp"

namespace eng {
class Texture;
}

namespace game {

eng::Routine TakeSSAndShare(std::shared_ptr<eng::Texture> t, std::function<void(bool shared)> done = {});

}  // namespace game
