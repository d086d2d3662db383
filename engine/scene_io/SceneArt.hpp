// SceneArt: the sprite resource paths a scene file names, its templates' included, found without
// building anything, so that their pictures can be decoded before the scene is loaded.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace eng {

// Every string of `file` (relative to `contentRoot`) and of the template files it names, at any
// depth, that is the resource path of an existing sprite file (under Resources::Root()), each
// once. A file that cannot be read or parsed is skipped (the scene loader reports it when it
// builds the scene).
std::vector<std::string> SceneSpritePaths(const std::filesystem::path& contentRoot, const std::string& file);

}  // namespace eng
