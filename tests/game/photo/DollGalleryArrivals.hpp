// The gallery's thumbnails are decoded in the background and handed to their cells on a later
// frame: tests step frames until every one asked for has arrived.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "game/photo/DollGallery.hpp"
#include "tests/support/Harness.hpp"

namespace game_test {

// Steps frames (a frame at a time, letting the decode threads run between them) until no cell of
// `gallery` waits for its thumbnail; fails the test if they never all arrive.
inline void StepUntilThumbnailsArrive(testing_support::Harness& h,
                                      const game::GetDollGalleryImages& gallery) {
  for (int frame = 0; frame < 10000 && gallery.thumbnailsComing() > 0; ++frame) {
    h.Step(1);
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  ASSERT_EQ(gallery.thumbnailsComing(), 0) << "thumbnails still being decoded";
  h.Step(1);
}

}  // namespace game_test
