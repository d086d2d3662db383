#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/PixelOps.hpp"
#include "engine/render/SoftwareDrawDevice.hpp"

namespace {

using eng::Color;
using eng::Color32;

// Straight-alpha "over" in floating point: the reference the renderer must match.
Color32 RefOver(Color32 s, Color32 d) {
  // The colours are weighted by alpha and divided by the resulting alpha, as straight-alpha pixels
  // need. Half red (alpha 128) over opaque blue gives red 128 and blue 127. When both are fully
  // transparent the channels are 0, which avoids dividing by zero.
  const float sa = s.a / 255.0f, da = d.a / 255.0f;
  const float oa = sa + da * (1 - sa);
  auto ch = [&](uint8_t sc, uint8_t dc) {
    if (oa <= 0) return uint8_t{0};
    return static_cast<uint8_t>(std::lround((sc * sa + dc * da * (1 - sa)) / oa));
  };
  return {ch(s.r, d.r), ch(s.g, d.g), ch(s.b, d.b), static_cast<uint8_t>(std::lround(oa * 255))};
}

// The worst of the four channels, so one limit covers colour and alpha.
int Diff(Color32 a, Color32 b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

// A texture whose alpha runs through opaque, translucent and transparent stretches.
std::shared_ptr<eng::Texture> Layered(int w, int h) {
  // Cuts transparent and translucent texels into the opaque ones along diagonals, then clears the
  // quarter beyond the middle on both axes. The colours fit in a byte for the 12 x 10 size used
  // here; from x = 13 on, x * 20 would wrap round.
  auto t = eng::Texture::Create(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t a = (x + y) % 7 == 0 ? 0 : (x * 3 + y) % 5 == 0 ? uint8_t(40 + x * 5) : 255;
      if (x > w / 2 && y > h / 2) a = 0;
      t->SetPixel(x, y, {uint8_t(x * 20), uint8_t(y * 20), uint8_t(200 - x * 5), a});
    }
  t->Apply();
  return t;
}

// The matrix is given by columns, so the shift goes in the third.
glm::mat3 Translate(float x, float y) {
  return glm::mat3(glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(x, y, 1));
}

class SoftwareDrawDeviceTest : public ::testing::Test {
 protected:
  eng::SoftwareDrawDevice dev{64, 48};
  const Color32 bg{10, 120, 60, 255};
  void Begin() { dev.BeginFrame(64, 48, Color::From32(bg)); }
  // Closes the frame before capturing it, so a test makes all its draws between Begin() and this.
  std::shared_ptr<eng::Texture> End() {
    dev.EndFrame();
    return dev.CaptureFrame();
  }
};

TEST_F(SoftwareDrawDeviceTest, UnscaledBlitMatchesReferenceBlendingPixelForPixel) {
  auto tex = Layered(12, 10);
  Begin();
  dev.DrawQuad({tex.get(), {0, 0, 12, 10}, Translate(5, 7)});
  // Six by five texels starting at (2, 3). The position rounds to (30, 21), so the loop expects
  // columns 30 to 35 and rows 21 to 25.
  dev.DrawQuad({tex.get(), {2, 3, 6, 5}, Translate(30.4f, 20.6f)});  // sub-rectangle, rounded placement
  auto frame = End();
  int worst = 0;
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) {
      Color32 want = bg;
      if (x >= 5 && x < 17 && y >= 7 && y < 17) want = RefOver(tex->GetPixel(x - 5, y - 7), want);
      if (x >= 30 && x < 36 && y >= 21 && y < 26) want = RefOver(tex->GetPixel(x - 30 + 2, y - 21 + 3), want);
      worst = std::max(worst, Diff(frame->GetPixel(x, y), want));
    }
  // One step of slack for rounding in 8-bit arithmetic.
  EXPECT_LE(worst, 1);
}

TEST_F(SoftwareDrawDeviceTest, TintAndAlphaMultiplyTheTexels) {
  auto tex = Layered(12, 10);
  const Color tints[] = {{1, 1, 1, 0.5f}, {1, 0.5f, 0.25f, 1}, {0.2f, 1, 0.6f, 0.3f}};
  for (const Color& tint : tints) {
    Begin();
    dev.DrawQuad({tex.get(), {0, 0, 12, 10}, Translate(0, 0), tint});
    auto frame = End();
    int worst = 0;
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 12; ++x) {
        Color32 s = tex->GetPixel(x, y);
        // The tint is applied to the straight-alpha texel and rounded before blending. That is one
        // rounding more than in a plain blit, hence the wider limit of 2.
        Color32 t{uint8_t(std::lround(s.r * tint.r)), uint8_t(std::lround(s.g * tint.g)),
                  uint8_t(std::lround(s.b * tint.b)), uint8_t(std::lround(s.a * tint.a))};
        worst = std::max(worst, Diff(frame->GetPixel(x, y), RefOver(t, bg)));
      }
    EXPECT_LE(worst, 2) << "tint " << tint.r << " " << tint.g << " " << tint.b << " " << tint.a;
  }
}

TEST_F(SoftwareDrawDeviceTest, ClipRectangleKeepsDrawingInside) {
  Begin();
  // Without a texture the quad is filled with its colour. It would cover the whole frame, but the
  // clip leaves columns 10 to 19 and rows 5 to 14.
  dev.DrawQuad({nullptr, {0, 0, 64, 48}, Translate(0, 0), Color{1, 0, 0, 1}, eng::IntRect{10, 5, 20, 15}});
  auto tex = Layered(12, 10);
  // Doubled in size, this quad spans columns 30 to 53, but its clip starts at 40. The loop stops
  // at column 40, so it checks that columns 30 to 39 kept the background.
  dev.DrawQuad({tex.get(),
                {0, 0, 12, 10},
                glm::mat3(glm::vec3(2, 0, 0), glm::vec3(0, 2, 0), glm::vec3(30, 0, 1)),
                Color::White(),
                eng::IntRect{40, 0, 64, 48}});
  auto frame = End();
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 40; ++x) {
      const bool inside = x >= 10 && x < 20 && y >= 5 && y < 15;
      EXPECT_EQ(frame->GetPixel(x, y), (inside ? Color32{255, 0, 0, 255} : bg)) << x << "," << y;
    }
}

TEST_F(SoftwareDrawDeviceTest, ScaledQuadsCoverTheirScreenRectangle) {
  auto solid = eng::Texture::Create(4, 4);
  solid->Fill({255, 255, 0, 255});
  solid->Apply();
  Begin();
  // 4 x 4 texels stretched to 20 x 12 pixels at (8, 6).
  glm::mat3 m(glm::vec3(5, 0, 0), glm::vec3(0, 3, 0), glm::vec3(8, 6, 1));
  dev.DrawQuad({solid.get(), {0, 0, 4, 4}, m});
  auto frame = End();
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) {
      const bool inside = x >= 8 && x < 28 && y >= 6 && y < 18;
      // Equality is exact, so the border pixels must have the full colour too: stretching a
      // texture must not fade its edges.
      ASSERT_EQ(frame->GetPixel(x, y), (inside ? Color32{255, 255, 0, 255} : bg)) << x << "," << y;
    }
}

TEST_F(SoftwareDrawDeviceTest, RotationTurnsThePicture) {
  // 2 x 2 texels: lower-left red, lower-right green, upper-left blue, upper-right white.
  auto t = eng::Texture::Create(2, 2);
  t->SetPixel(0, 0, {255, 0, 0, 255});
  t->SetPixel(1, 0, {0, 255, 0, 255});
  t->SetPixel(0, 1, {0, 0, 255, 255});
  t->SetPixel(1, 1, {255, 255, 255, 255});
  t->Apply();
  Begin();
  // 10 pixels per texel, turned 90 degrees anticlockwise about the origin, then moved to (40, 10).
  glm::mat3 m(glm::vec3(0, 10, 0), glm::vec3(-10, 0, 0), glm::vec3(40, 10, 1));
  // Sends the texel point (u, v) to (40 - 10v, 10 + 10u), so the picture's width runs upwards and
  // its height runs to the left.
  dev.DrawQuad({t.get(), {0, 0, 2, 2}, m});
  auto frame = End();
  // The quad now spans x 20..40, y 10..30; lower-left texel (red) is at the lower right.
  EXPECT_EQ(frame->GetPixel(37, 12), (Color32{255, 0, 0, 255}));
  // Each probe lies within half a texel of the quad's corner, where there is no neighbour to blend
  // with, so the colours are pure. Pixel (37, 27) maps back to u = 1.75, v = 0.25, the lower-right
  // texel.
  EXPECT_EQ(frame->GetPixel(37, 27), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(frame->GetPixel(22, 12), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(frame->GetPixel(22, 27), (Color32{255, 255, 255, 255}));
  EXPECT_EQ(frame->GetPixel(41, 20), bg);
  EXPECT_EQ(frame->GetPixel(19, 20), bg);
}

TEST_F(SoftwareDrawDeviceTest, AppliedTexturesAreDrawnWithTheirNewPixels) {
  auto t = eng::Texture::Create(4, 4);
  t->Fill({255, 0, 0, 255});
  t->Apply();
  Begin();
  dev.DrawQuad({t.get(), {0, 0, 4, 4}, Translate(0, 0)});
  EXPECT_EQ(End()->GetPixel(1, 1), (Color32{255, 0, 0, 255}));
  // The same texture object with new pixels: the device must notice the second Apply() and not
  // draw the copy it made for the first frame.
  t->Fill({0, 0, 255, 255});
  t->Apply();
  Begin();
  dev.DrawQuad({t.get(), {0, 0, 4, 4}, Translate(0, 0)});
  EXPECT_EQ(End()->GetPixel(1, 1), (Color32{0, 0, 255, 255}));
  // The new copy took the place of the old one and was not added beside it.
  EXPECT_EQ(dev.cachedTextures(), 1u);
}

TEST_F(SoftwareDrawDeviceTest, CaptureGivesStraightAlphaOfATransparentFrame) {
  EXPECT_TRUE(dev.CaptureFrame()->empty()) << "nothing drawn yet";
  // The frame takes its size from this call, not from the 64 x 48 the device was made with.
  dev.BeginFrame(8, 8, Color::Clear());
  dev.DrawQuad({nullptr, {0, 0, 4, 4}, Translate(0, 0), Color{0.8f, 0.4f, 0.2f, 0.5f}});
  dev.EndFrame();
  auto frame = dev.CaptureFrame();
  ASSERT_EQ(frame->width(), 8);
  // The colour comes back at full strength with alpha beside it: 0.8 is 204, not the 102 it would
  // be after multiplying by alpha 0.5.
  EXPECT_LE(Diff(frame->GetPixel(1, 1), Color32{204, 102, 51, 128}), 2);
  EXPECT_EQ(frame->GetPixel(6, 6), (Color32{0, 0, 0, 0}));
}

TEST_F(SoftwareDrawDeviceTest, HeldCaptureKeepsItsPixelsWhileLaterCapturesAreTaken) {
  auto frameOf = [&](Color32 c) {
    dev.BeginFrame(8, 8, Color::From32(c));
    dev.EndFrame();
    return dev.CaptureFrame();
  };
  // Held to the end of the test, so neither of the two later captures may reuse its texture.
  auto red = frameOf({255, 0, 0, 255});
  auto blue = frameOf({0, 0, 255, 255});
  EXPECT_EQ(red->GetPixel(3, 3), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(blue->GetPixel(3, 3), (Color32{0, 0, 255, 255}));
  blue.reset();  // released: the next capture may fill the same texture
  auto green = frameOf({0, 255, 0, 255});
  EXPECT_EQ(green->GetPixel(3, 3), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(red->GetPixel(3, 3), (Color32{255, 0, 0, 255}));
}

// Frames where quads move, fade, scale, vanish and come back: a device that draws only what
// changed, in bands on several threads, with its caches, gives exactly the frames of one that
// draws everything every time on one thread.
TEST(SoftwareDrawDeviceChanges, ChangedPartsAndBandsGiveTheFramesOfAWholeRedraw) {
  eng::SoftwareDrawDevice fast(64, 200), whole(64, 200);
  // The two devices get the same calls below and differ in these settings alone, so a difference
  // in the pixels comes from a shortcut.
  fast.SetThreads(3);
  whole.SetQuadCaching(false);
  whole.SetHiddenSkipping(false);
  whole.SetChangedOnly(false);
  whole.SetThreads(1);
  auto tex = Layered(12, 10);
  auto backdrop = eng::Texture::Create(64, 200);
  backdrop->Fill({30, 40, 50, 255});
  backdrop->Apply();
  auto scaled = [](float s, float x, float y) {
    return glm::mat3(glm::vec3(s, 0, 0), glm::vec3(0, s * 1.5f, 0), glm::vec3(x, y, 1));
  };
  for (int f = 0; f < 14; ++f) {
    SCOPED_TRACE("frame " + std::to_string(f));
    for (eng::SoftwareDrawDevice* d : {&fast, &whole}) {
      d->BeginFrame(64, 200, Color{0.1f, 0.2f, 0.3f, 1});
      // Opaque and drawn first, so from frame 10 on it covers the clear colour and the other quads
      // go on top of it.
      if (f >= 10) d->DrawQuad({backdrop.get(), {0, 0, 64, 200}, Translate(0, 0)});  // hides the rest
      d->DrawQuad({tex.get(), {0, 0, 12, 10}, scaled(2.5f, 3.3f, 20.0f)});           // still
      // Moves 7 pixels a frame, is missing in frames 4 to 6 and then comes back, so the place it
      // left has to be redrawn without it.
      if (f < 4 || f > 6) d->DrawQuad({tex.get(), {0, 0, 12, 10}, Translate(5.0f + float(f % 5) * 7, 90)});
      // The integer division holds the scale for three frames and then raises it by 0.2, so a
      // cached copy is both reused and outdated. In frame 8 only the alpha changes.
      d->DrawQuad({tex.get(),
                   {0, 0, 12, 10},
                   scaled(1.0f + 0.2f * float(f / 3), 10, 130),
                   Color{1, 1, 1, f == 8 ? 0.5f : 1.0f}});
      // Climbs one row a frame and overlaps its last position. As it is translucent, blending it
      // again over pixels that were not redrawn would show at once.
      d->DrawQuad({nullptr, {0, 0, 9, 9}, Translate(40, float(150 + f)), Color{1, 0, 0, 0.6f}});
      d->EndFrame();
    }
    // Stops at the first frame that differs, since later frames build on it.
    ASSERT_EQ(eng::pixel::MaxChannelDifference(fast.pixels(), whole.pixels()), 0);
  }
  // Shows that the quad cache was really in use, without which the comparison would say nothing
  // about it.
  EXPECT_GT(fast.cachedQuads(), 0u);
  // The first empty frame still has to wipe out the quads of the loop. Only the second is the same
  // as the one before it, so that is the one with no damage.
  fast.BeginFrame(64, 200, Color{0.1f, 0.2f, 0.3f, 1});
  fast.EndFrame();
  fast.BeginFrame(64, 200, Color{0.1f, 0.2f, 0.3f, 1});
  fast.EndFrame();
  EXPECT_TRUE(fast.lastDamage().empty()) << "nothing changed, nothing drawn";
}

// A window that copies only what the device says changed since it last showed a frame ends up
// with the device's frame every time, also when several frames are drawn between two shown ones
// (a capture draws the frame again) and when the frame changes size.
TEST(SoftwareDrawDeviceChanges, CopyingTheUnshownDamageKeepsAShownCopyEqualToTheFrame) {
  eng::SoftwareDrawDevice dev(64, 96);
  dev.SetThreads(1);
  auto tex = Layered(12, 10);
  std::vector<uint32_t> shown;
  int shownW = 0, shownH = 0;
  // Shows what the device reports; false if it reported nothing.
  auto show = [&] {
    const std::vector<eng::IntRect> rects = dev.TakeUnshownDamage();
    EXPECT_FALSE(dev.HasUnshownDamage());
    const int w = dev.width(), h = dev.height();
    if (w != shownW || h != shownH) {
      shown.assign(size_t(w) * size_t(h), 0xDEADBEEFu);
      shownW = w;
      shownH = h;
    }
    for (const eng::IntRect& r : rects)
      for (int y = h - r.y1; y < h - r.y0; ++y)
        for (int x = r.x0; x < r.x1; ++x)
          shown[size_t(y) * size_t(w) + size_t(x)] = dev.pixels()[size_t(y) * size_t(w) + size_t(x)];
    return !rects.empty();
  };
  auto frame = [&](int w, int h, float x, float y) {
    dev.BeginFrame(w, h, Color{0.2f, 0.3f, 0.4f, 1});
    dev.DrawQuad({tex.get(), {0, 0, 12, 10}, Translate(30, 40)});
    dev.DrawQuad({tex.get(), {0, 0, 12, 10}, Translate(x, y)});
    dev.EndFrame();
  };
  struct Step {
    std::vector<glm::vec2> drawn;  // the moving quad's places, one frame each, before showing
    int w, h;
    bool changes;
  };
  const Step steps[] = {
      {{{2, 2}}, 64, 96, true},              // the first frame: all of it
      {{{2, 2}}, 64, 96, false},             // the same again: nothing to show
      {{{40, 70}}, 64, 96, true},            // moved far: its old and new places
      {{{10, 10}, {40, 70}}, 64, 96, true},  // away and back between two shows: where it went
      {{{12, 80}, {50, 5}}, 64, 96, true},   // two moves: both counted
      {{{30, 5}}, 48, 80, true},             // a new size: all of it
      {{{31, 6}}, 48, 80, true},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    for (const glm::vec2& p : steps[i].drawn) frame(steps[i].w, steps[i].h, p.x, p.y);
    EXPECT_EQ(dev.HasUnshownDamage(), steps[i].changes);
    EXPECT_EQ(show(), steps[i].changes);
    ASSERT_EQ(shown, dev.pixels());
  }
}

}  // namespace
