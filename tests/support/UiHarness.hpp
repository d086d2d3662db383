// UI test harness: the headless harness plus a software draw device (1080 x 1920 unless
// given), drawing, tap routing and layout installed. Taps and drags are fed as pointer
// events, one frame per step, exactly as the desktop backend feeds them.
#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Texture.hpp"
#include "engine/render/SoftwareDrawDevice.hpp"
#include "tests/support/Harness.hpp"

namespace testing_support {

class UiHarness : public Harness {
 public:
  explicit UiHarness(int width = 1080, int height = 1920);
  ~UiHarness();

  eng::SoftwareDrawDevice& device() { return *device_; }

  // Taps the centre of the shown object at `scenePath` (its rectangle, or its sprite for a
  // world sprite): press in one frame, release in the next. Fails the test (and returns false)
  // if the path finds no shown object.
  bool Tap(const std::string& scenePath);
  void TapPoint(float x, float y);
  // Press at `from`, move to `to` over `frames` frames (one move per frame), release at `to`.
  void Drag(glm::vec2 from, glm::vec2 to, int frames);
  void PressBack();
  void ReleaseBack();

  // The screen point at the centre of a shown object, if it has a rectangle or a sprite.
  std::optional<glm::vec2> CentreOf(const std::string& scenePath);

  // The last drawn frame (run Step() first for a fresh one).
  std::shared_ptr<eng::Texture> Capture();
  static bool WritePng(const eng::Texture& texture, const std::filesystem::path& path);

 private:
  std::unique_ptr<eng::SoftwareDrawDevice> device_;
};

}  // namespace testing_support
