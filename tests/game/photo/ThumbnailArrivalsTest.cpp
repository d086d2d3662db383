// Thumbnails decoded in the background reach their cards a frame's share at a time, in the order
// they were decoded; one no card waits for any more costs nothing of the share.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "engine/assets/Texture.hpp"
#include "engine/render/DecodeQueue.hpp"
#include "game/photo/ThumbnailArrivals.hpp"

namespace {

TEST(ThumbnailArrivalsTest, AFramesShareGoesInOrderAndWhatNoCardWantsIsFree) {
  eng::DecodeQueue queue(1, eng::DecodeQueue::Priority::Background);
  std::vector<std::shared_ptr<eng::Texture>> pictures;
  for (int i = 0; i < 6; ++i) {
    pictures.push_back(eng::Texture::Create(10, 10));
    queue.DecodeLater(pictures.back());
  }
  game::ThumbnailArrivals arrivals(200);  // two pictures' pixels a frame
  const eng::Texture* unwanted = pictures[1].get();
  std::vector<const eng::Texture*> given;
  for (int frame = 0; frame < 2000 && given.size() < 5; ++frame) {
    const size_t before = given.size();
    arrivals.Take(queue, [&](const std::shared_ptr<const eng::Texture>& t) {
      if (t.get() == unwanted) return false;  // its card was let go of meanwhile
      given.push_back(t.get());
      return true;
    });
    EXPECT_LE(given.size() - before, 2u) << "frame " << frame << " got more than its share";
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  const std::vector<const eng::Texture*> expected = {pictures[0].get(), pictures[2].get(), pictures[3].get(),
                                                     pictures[4].get(), pictures[5].get()};
  EXPECT_EQ(given, expected);
}

}  // namespace
