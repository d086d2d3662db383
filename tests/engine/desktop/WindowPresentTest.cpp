// Showing the game's frames on the window surface (SDL's dummy video driver: no display needed).
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/desktop/SurfacePresenter.hpp"
#include "engine/render/Letterbox.hpp"

namespace {

class SurfacePresent : public ::testing::Test {
 protected:
  static constexpr int kW = 100, kH = 100;
  const eng::Viewport vp{10, 0, 80, 100};  // bars at the sides

  void SetUp() override {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("t", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    frame_.assign(size_t(vp.width) * size_t(vp.height), 0);
    Paint({0, 0, vp.width, vp.height}, 0xFF102030u);
  }
  void TearDown() override {
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  // Fills a rectangle of the frame (screen rows from the bottom) with one word (R in the low byte).
  void Paint(const eng::IntRect& r, uint32_t word) {
    for (int y = r.y0; y < r.y1; ++y)
      for (int x = r.x0; x < r.x1; ++x)
        frame_[size_t(vp.height - 1 - y) * size_t(vp.width) + size_t(x)] = word;
  }
  eng::FrameView Frame() const { return {frame_.data(), vp.width, vp.height}; }
  // The window surface's colour at (x, y), rows from the top.
  SDL_Color At(int x, int y) const {
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    Uint32 p = 0;
    memcpy(&p, static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
           s->format->BytesPerPixel);
    SDL_Color c{};
    SDL_GetRGB(p, s->format, &c.r, &c.g, &c.b);
    return c;
  }
  // Whether the window shows the frame word `w` (premultiplied, R in the low byte) at frame
  // pixel (x, y), rows from the bottom.
  bool Shows(int x, int y, uint32_t w) const {
    const SDL_Color c = At(vp.x + x, vp.y + vp.height - 1 - y);
    return c.r == (w & 0xFF) && c.g == ((w >> 8) & 0xFF) && c.b == ((w >> 16) & 0xFF);
  }

  SDL_Window* window_ = nullptr;
  std::vector<uint32_t> frame_;
};

TEST_F(SurfacePresent, ShowsTheFrameInItsViewportBetweenBarsAndThenOnlyWhatChanged) {
  eng::SurfacePresenter p(window_);
  ASSERT_TRUE(p.needsWhole());
  ASSERT_TRUE(p.Show(Frame(), {}, vp)) << "the first frame is shown whole, changed or not";
  EXPECT_FALSE(p.needsWhole());
  const eng::Color32 bar = eng::kBarColor.To32();
  for (int x : {0, 9, 90, 99}) {
    const SDL_Color c = At(x, 50);
    EXPECT_EQ((eng::Color32{c.r, c.g, c.b, 255}), bar) << "bar at x " << x;
  }
  EXPECT_TRUE(Shows(0, 0, 0xFF102030u));
  EXPECT_TRUE(Shows(79, 99, 0xFF102030u));

  // Two parts change; the presenter is told of one: only that one reaches the window.
  Paint({0, 0, 16, 8}, 0xFF0000FFu);      // bottom left, told
  Paint({64, 90, 80, 100}, 0xFF00FF00u);  // top right, not told
  ASSERT_TRUE(p.Show(Frame(), {{0, 0, 16, 8}}, vp));
  EXPECT_TRUE(Shows(0, 0, 0xFF0000FFu));
  EXPECT_TRUE(Shows(15, 7, 0xFF0000FFu));
  EXPECT_TRUE(Shows(16, 8, 0xFF102030u));
  EXPECT_TRUE(Shows(70, 95, 0xFF102030u)) << "a part not reported as changed is left alone";
  ASSERT_TRUE(p.Show(Frame(), {}, vp));
  EXPECT_TRUE(Shows(70, 95, 0xFF102030u)) << "nothing changed, nothing copied";

  // A window whose contents were lost is shown whole again.
  p.Invalidate();
  ASSERT_TRUE(p.Show(Frame(), {}, vp));
  EXPECT_TRUE(Shows(70, 95, 0xFF00FF00u));

  // Another viewport (the window was resized): whole, the old place turned to bar.
  const eng::Viewport moved{0, 0, 80, 100};
  ASSERT_TRUE(p.Show(Frame(), {}, moved));
  const SDL_Color c = At(85, 50);
  EXPECT_EQ((eng::Color32{c.r, c.g, c.b, 255}), bar);
  EXPECT_EQ(At(0, 99).r, 0xFF) << "the frame's bottom-left corner at the new place";
}

}  // namespace
