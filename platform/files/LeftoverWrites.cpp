/*
 * Adds up what the engine's clean-up removes from three folders, the last being the product's own
 * folder inside the pictures folder.
 */
#include "platform/files/LeftoverWrites.hpp"

#include "engine/assets/FileIO.hpp"
#include "engine/core/AppInfo.hpp"

namespace platform {

int RemoveLeftoverWrites() {
  return eng::RemoveLeftoverTemporaries(eng::AppInfo::DataDir()) +
         eng::RemoveLeftoverTemporaries(eng::AppInfo::CacheDir()) +
         eng::RemoveLeftoverTemporaries(eng::AppInfo::PicturesDir() / eng::AppInfo::ProductName());
}

}  // namespace platform
