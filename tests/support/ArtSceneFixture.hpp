// ArtSceneFixture: a small screen (216 x 384) whose images draw pictures decoded on demand, for
// the tests of when art is decoded and kept: each picture is a clothing-like layer kept in memory
// and served through a texture that decodes it when asked and counts its decodes. Its reference
// frame is what a device that never saw the scene draws from copies of the pictures in memory,
// so a test can tell that art decoded ahead, dropped or kept draws the same pixels.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/DrawSystem.hpp"
#include "engine/render/SoftwareDrawDevice.hpp"
#include "engine/ui/Image.hpp"
#include "tests/engine/assets/TestPictures.hpp"
#include "tests/support/UiHarness.hpp"

namespace testing_support {

// A mostly transparent w x h picture with a patterned block in its middle, like a clothing layer.
inline std::shared_ptr<eng::Texture> LayerPicture(int w, int h, int seed) {
  auto t = eng::Texture::Create(w, h);
  t->CopyBlock(*assets_test::MakePattern(w / 2, h / 2, seed), 0, 0, w / 2, h / 2, w / 4, h / 4);
  t->Apply();
  return t;
}

class ArtSceneFixture : public ::testing::Test {
 protected:
  // Adds picture `pictures.size()`: a layer picture of w x h and its texture decoded on demand
  // (kept cropped to its visible block with `crop`).
  void AddPicture(int w, int h, bool crop = false) {
    pictures.push_back(LayerPicture(w, h, int(pictures.size())));
    sourced.push_back(assets_test::Sourced(*pictures.back(), crop));
  }
  // A sprite of picture `i`'s texture decoded on demand.
  std::shared_ptr<eng::Sprite> Sprite(int i) { return eng::Sprite::Create(sourced[size_t(i)].texture); }
  int Decodes(int i) const { return sourced[size_t(i)].source->decodes; }
  eng::DrawSystem& draw() { return h.engine().Service<eng::DrawSystem>(); }

  // The scene as it stands drawn by a fresh device in `frames` frames (the last one's pixels),
  // with images[i] drawing pictures[i] from memory meanwhile.
  std::vector<uint32_t> ReferenceFrame(int frames) {
    std::vector<std::shared_ptr<eng::Sprite>> saved;
    for (size_t i = 0; i < images.size(); ++i) {
      saved.push_back(images[i]->sprite);
      images[i]->sprite = eng::Sprite::Create(pictures[i]);
    }
    eng::SoftwareDrawDevice reference(216, 384);
    draw().SetDevice(&reference);
    for (int i = 0; i < frames; ++i) draw().DrawFrame();
    draw().SetDevice(&h.device());
    for (size_t i = 0; i < images.size(); ++i) images[i]->sprite = saved[i];
    return reference.pixels();
  }

  UiHarness h{216, 384};
  std::vector<std::shared_ptr<eng::Texture>> pictures;
  std::vector<assets_test::SourcedTexture> sourced;
  std::vector<eng::Image*> images;  // images[i] draws picture i
};

}  // namespace testing_support
