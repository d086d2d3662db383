// SdlDrawDevice against the software device: the same quads drawn by both must give the
// same picture within the small differences of two rasterisers (rounding of blends, edge
// pixels of scaled and rotated art). SDL draws with its software renderer on a surface, so
// no display is needed.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.hpp"
#include "engine/desktop/SdlDrawDevice.hpp"
#include "engine/desktop/UploadEdges.hpp"
#include "engine/render/PixelOps.hpp"
#include "engine/render/SoftwareDrawDevice.hpp"
#include "tests/engine/assets/TestPictures.hpp"
#include "tests/engine/desktop/FrameCompare.hpp"

namespace {

using eng::Color;
using eng::Color32;
using eng::Quad;
using eng::Texture;

// Size of the surface and of the frames that Draw begins, so that without a viewport the game
// screen covers the whole target.
constexpr int kW = 240, kH = 320;

// An opaque picture whose colour changes along both axes, so a shifted or flipped drawing shows up
// as a difference. Red runs from 40 at the left to 219 at the right when w is 240.
std::shared_ptr<Texture> Gradient(int w, int h) {
  auto t = std::make_shared<Texture>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      t->SetPixel(x, y,
                  {uint8_t(40 + x * 180 / w), uint8_t(60 + y * 150 / h), uint8_t(200 - x * 100 / w), 255});
  t->Apply();
  return t;
}

// A disc with a soft rim, like a clothing layer: opaque inside, fading out over `rim` pixels.
std::shared_ptr<Texture> Disc(int size, Color32 c, float rim) {
  auto t = std::make_shared<Texture>(size, size);
  // One pixel short of the edge, so the outermost pixels of the picture stay transparent.
  const float r = size * 0.5f - 1.0f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float d = std::hypot(x + 0.5f - size * 0.5f, y + 0.5f - size * 0.5f);
      // Full opacity ends `rim` pixels inside the radius. For size 120 and rim 6 the radius is 59:
      // alpha is full up to 53, half at 56 and zero from 59 on.
      const float a = std::clamp((r - d) / rim, 0.0f, 1.0f);
      // Green drops to 0.8 in every other band of 8 columns, which gives the disc an inner pattern
      // that scaling and mirroring must reproduce.
      if (a > 0)
        t->SetPixel(x, y, {c.r, uint8_t(c.g * (x % 16 < 8 ? 1.0f : 0.8f)), c.b, uint8_t(a * 255 + 0.5f)});
    }
  t->Apply();
  return t;
}

// glm takes columns: the first two are the images of the x and y axes, the third is where the
// source's origin lands on the screen.
glm::mat3 Place(float x, float y, float scale = 1.0f) {
  return glm::mat3(glm::vec3(scale, 0, 0), glm::vec3(0, scale, 0), glm::vec3(x, y, 1));
}

// Rotated by `degrees` about the centre of a w x h source, centred at (cx, cy).
glm::mat3 Rotated(float cx, float cy, float w, float h, float degrees, float scale = 1.0f) {
  const float a = glm::radians(degrees), c = std::cos(a) * scale, s = std::sin(a) * scale;
  glm::mat3 m(glm::vec3(c, s, 0), glm::vec3(-s, c, 0), glm::vec3(0, 0, 1));
  // Picks the translation that carries the source's centre to (cx, cy). The 0 as third component
  // applies the rotation and scale alone to that centre.
  m[2] = glm::vec3(cx, cy, 1) - m * glm::vec3(w * 0.5f, h * 0.5f, 0);
  m[2][2] = 1;
  return m;
}

// Covers the stored pixels of the texture. The quad holds a bare pointer, so the caller must keep
// the texture alive until it is drawn. For cropped art width() is smaller than the picture, so
// those tests write the source rect out by hand.
Quad Textured(const std::shared_ptr<Texture>& t, glm::mat3 m, Color tint = Color::White()) {
  return {t.get(), eng::Rect{0, 0, float(t->width()), float(t->height())}, m, tint, std::nullopt};
}

// One picture for both devices to draw, with its tolerance. The looser limits are for scaled and
// rotated art: a maxFraction of 0.005 allows 384 of the 76800 pixels to exceed the threshold,
// while 0.0 allows none.
struct Case {
  const char* name;
  std::function<std::vector<Quad>()> quads;
  int threshold;       // channel difference that counts as "different"
  double maxFraction;  // of pixels allowed over the threshold
  double maxMean;      // mean channel difference allowed
};

class SdlDrawDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // With this format the bytes lie in memory as R, G, B, A on a little-endian machine, the order
    // in which the px helpers of the tests below read them.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ABGR8888);
    ASSERT_NE(surface_, nullptr) << SDL_GetError();
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
  }
  // The renderer draws onto the surface, so it goes first. The null checks matter because TearDown
  // also runs when an assertion in SetUp has failed.
  void TearDown() override {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }

  // Ends the frame without presenting it, so that CaptureFrame can still be asked for it
  // afterwards.
  static void Draw(eng::DrawDevice& d, const std::vector<Quad>& quads) {
    d.BeginFrame(kW, kH, Color{0.1f, 0.1f, 0.12f, 1});
    for (const Quad& q : quads) d.DrawQuad(q);
    d.EndFrame();
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

TEST_F(SdlDrawDeviceTest, MatchesSoftwareDevice) {
  auto bg = Gradient(kW, kH);
  auto red = Disc(120, {220, 40, 60, 255}, 6);
  auto blue = Disc(90, {30, 80, 230, 255}, 3);
  auto big = Disc(200, {250, 200, 40, 255}, 8);
  // A full-screen layer with one small shape off the centre, like a clothing layer.
  auto sparse = std::make_shared<Texture>(kW, kH);
  sparse->CopyBlock(*blue, 0, 0, 90, 90, 130, 200);
  sparse->Apply();
  std::vector<Case> cases = {
      {"unscaled layers",
       [&] {
         // The blue disc lies at a fraction of a pixel, yet no pixel may differ by more than 4:
         // both devices have to treat fractional offsets of unscaled art alike. The last disc
         // checks blending at half opacity.
         return std::vector<Quad>{Textured(bg, Place(0, 0)), Textured(red, Place(20, 40)),
                                  Textured(blue, Place(70.3f, 90.6f)),
                                  Textured(red, Place(100, 150), Color{1, 1, 1, 0.5f})};
       },
       4, 0.0, 0.5},
      {"scaled down to half, as in a half-size window",
       [&] {
         return std::vector<Quad>{Textured(bg, Place(0, 0)), Textured(big, Place(30, 50, 0.5f)),
                                  Textured(big, Place(120, 160, 0.55f))};
       },
       16, 0.001, 0.5},
      {"scaled up", [&] { return std::vector<Quad>{Textured(blue, Place(10, 20, 2.2f))}; }, 16, 0.001, 0.5},
      {"rotated",
       [&] {
         return std::vector<Quad>{Textured(bg, Place(0, 0)), Textured(red, Rotated(120, 160, 120, 120, 30)),
                                  Textured(bg, Rotated(60, 60, kW, kH, -15, 0.25f))};
       },
       64, 0.005, 1.0},
      {"mostly transparent layers and parts of textures",
       [&] {
         // A sprite-sheet cell that cuts through the disc, drawn scaled and rotated.
         Quad cell = Textured(big, Place(10, 10, 0.8f));
         // The farthest corner of this cell is about 85 pixels from the disc's centre, and the
         // disc is fully opaque up to 91. The cell's edges are therefore hard cuts through opaque
         // art, not a soft rim.
         cell.source = eng::Rect{60, 40, 100, 120};
         Quad rotatedCell = cell;
         rotatedCell.toScreen = Rotated(170, 230, 100, 120, 20);
         return std::vector<Quad>{Textured(bg, Place(0, 0)), Textured(sparse, Place(0, 0)),
                                  Textured(sparse, Place(0, 0, 0.5f)), cell, rotatedCell};
       },
       64, 0.005, 1.0},
      {"tint, mirror, clip and solid fills",
       [&] {
         Quad clipped = Textured(big, Place(20, 20));
         // An IntRect holds two corners, the second exclusive, whereas a Rect holds a corner and a
         // size. This clip is thus 120 x 80 pixels.
         clipped.clip = eng::IntRect{40, 60, 160, 140};
         // The negative x axis runs leftwards from 230, so source columns 0 to 120 cover the
         // screen from x 230 down to 110.
         Quad mirrored =
             Textured(red, glm::mat3(glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(230, 180, 1)));
         // A quad without a texture is filled with its colour; the source rect then gives only its
         // size.
         Quad fill{nullptr, eng::Rect{0, 0, 100, 30}, Place(10, 250), Color{0.2f, 0.9f, 0.3f, 1},
                   std::nullopt};
         // Overlaps the fill drawn before it (x 20 to 110, y 250 to 270), so the result depends on
         // the drawing order and on blending over both fill and background.
         Quad glass{nullptr, eng::Rect{0, 0, 200, 40}, Place(20, 230), Color{1, 1, 1, 0.4f}, std::nullopt};
         Quad rotatedFill{nullptr, eng::Rect{0, 0, 60, 20}, Rotated(180, 60, 60, 20, 45),
                          Color{0.9f, 0.3f, 0.8f, 1}, std::nullopt};
         return std::vector<Quad>{Textured(bg, Place(0, 0), Color{0.6f, 0.8f, 1.0f, 1}),
                                  clipped,
                                  mirrored,
                                  fill,
                                  glass,
                                  rotatedFill};
       },
       48, 0.005, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::SoftwareDrawDevice soft(kW, kH);
    eng::SdlDrawDevice sdl(renderer_);
    // Built once per case, so both devices get the very same quads. Their pointers stay valid
    // because the textures belong to the test body.
    const auto quads = c.quads();
    Draw(soft, quads);
    Draw(sdl, quads);
    auto a = soft.CaptureFrame();
    auto b = sdl.CaptureFrame();
    // Must come before the comparison: CompareFrames reports zero differences for frames of
    // unequal size, which would satisfy the limits below.
    ASSERT_EQ(b->width(), kW);
    ASSERT_EQ(b->height(), kH);
    const desktop_test::FrameDiff d = desktop_test::CompareFrames(*a, *b, c.threshold);
    EXPECT_LE(d.fractionOver, c.maxFraction) << d.Describe();
    EXPECT_LE(d.meanDiff, c.maxMean) << d.Describe();
  }
}

// The device keeps its copy of a texture for as long as the texture's version stays the same, and
// Apply is what starts a new version.
TEST_F(SdlDrawDeviceTest, UploadsOncePerVersionAndAgainAfterApply) {
  eng::SdlDrawDevice sdl(renderer_);
  auto t = Disc(32, {200, 10, 10, 255}, 2);
  for (int frame = 0; frame < 3; ++frame) Draw(sdl, {Textured(t, Place(10, 10))});
  EXPECT_EQ(sdl.uploads(), 1);

  // The game paints into the texture and applies it: the next frame shows the new pixels.
  t->Fill({0, 255, 0, 255});
  t->Apply();
  Draw(sdl, {Textured(t, Place(10, 10))});
  EXPECT_EQ(sdl.uploads(), 2);
  auto frame = sdl.CaptureFrame();
  // Screen pixel (20, 20) is pixel (10, 10) of the texture placed at (10, 10), which the fill has
  // turned green.
  const Color32 p = frame->GetPixel(20, 20);
  EXPECT_EQ(p.g, 255);
  EXPECT_EQ(p.r, 0);
  // The new upload replaces the old copy instead of being added beside it.
  EXPECT_EQ(sdl.cachedTextures(), 1u);
}

TEST_F(SdlDrawDeviceTest, ArtDecodedOnDemandIsReleasedOnceUploadedAndKeptWithinTheBudget) {
  auto bg = Gradient(kW, kH);
  auto disc = Disc(60, {200, 10, 10, 255}, 3);
  auto sourcedBg = assets_test::Sourced(*bg), sourcedDisc = assets_test::Sourced(*disc, /*crop=*/true);
  const std::vector<Quad> memory = {Textured(bg, Place(0, 0)), Textured(disc, Place(40, 50, 1.5f))};
  // The disc's rect is given in the coordinates of the full 60 x 60 picture. Textured would use
  // the size of the stored block, which cropping may have made smaller.
  const std::vector<Quad> onDemand = {
      Textured(sourcedBg.texture, Place(0, 0)),
      Quad{sourcedDisc.texture.get(), eng::Rect{0, 0, 60, 60}, Place(40, 50, 1.5f)}};
  // The reference frame comes from the same kind of device with art held in memory, so the two
  // must agree exactly, without the tolerance needed against the software device.
  eng::SdlDrawDevice reference(renderer_);
  Draw(reference, memory);
  const auto expected = reference.CaptureFrame();

  eng::SdlDrawDevice sdl(renderer_);
  Draw(sdl, onDemand);
  EXPECT_EQ(desktop_test::CompareFrames(*sdl.CaptureFrame(), *expected, 0).maxDiff, 0);
  // Once uploaded, the decoded pixels are dropped and the device's copy serves later frames. One
  // decode shows that nothing was decoded twice on the way.
  for (const auto* s : {&sourcedBg, &sourcedDisc}) {
    EXPECT_FALSE(s->texture->resident()) << "the uploaded copy is the one kept";
    EXPECT_TRUE(sdl.Holds(*s->texture));
    EXPECT_EQ(s->source->decodes, 1);
  }
  // Outside its clip a quad is not uploaded, and its art not decoded.
  auto hidden = assets_test::Sourced(*disc);
  // The quad covers x and y from 100 to 160 and the clip ends at 50, so the two do not meet.
  Draw(sdl, {Quad{hidden.texture.get(), eng::Rect{0, 0, 60, 60}, Place(100, 100), Color::White(),
                  eng::IntRect{0, 0, 50, 50}}});
  EXPECT_EQ(hidden.source->decodes, 0);

  // A budget below one frame's art: the copies go after each frame, with one warning, and are
  // decoded and uploaded again, drawing the same frame.
  sdl.SetArtBudget(1);
  // Starts after the earlier frames, so the count of lines below covers only the frames drawn over
  // budget.
  eng::LogCapture log;
  for (int i = 0; i < 3; ++i) {
    Draw(sdl, onDemand);
    EXPECT_EQ(desktop_test::CompareFrames(*sdl.CaptureFrame(), *expected, 0).maxDiff, 0) << "frame " << i;
  }
  EXPECT_EQ(sdl.cachedBytes(), 0u);
  // One decode was counted above. The first of the three frames may still use the copy held from
  // before, but the other two must decode again: 1 + 2 = 3.
  EXPECT_GE(sourcedBg.source->decodes, 3);
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(SdlDrawDeviceTest, CaptureIsTheFrameBeforeItIsShown) {
  eng::SdlDrawDevice sdl(renderer_);
  // Before the first frame the capture is an empty texture, not a null pointer, so it can be
  // dereferenced without a check.
  EXPECT_TRUE(sdl.CaptureFrame()->empty()) << "nothing drawn yet";

  sdl.BeginFrame(kW, kH, Color{1, 0, 0, 1});
  sdl.EndFrame();
  auto first = sdl.CaptureFrame();
  ASSERT_EQ(first->width(), kW);
  EXPECT_EQ(first->GetPixel(5, 5), (Color32{255, 0, 0, 255}));
  // Presenting gives up the drawn frame. A capture asked for earlier is kept and handed out until
  // the next frame begins; if none was asked for, there is nothing left to read, as the end of
  // this test shows.
  sdl.Present();
  // Taken before Present: still available afterwards.
  EXPECT_EQ(sdl.CaptureFrame()->GetPixel(5, 5), (Color32{255, 0, 0, 255}));
  // The capture is a copy: changing it changes nothing that later captures return.
  first->Fill({0, 0, 0, 0});
  EXPECT_EQ(sdl.CaptureFrame()->GetPixel(5, 5), (Color32{255, 0, 0, 255}));

  sdl.BeginFrame(kW, kH, Color{0, 0, 1, 1});
  sdl.EndFrame();
  sdl.Present();
  EXPECT_TRUE(sdl.CaptureFrame()->empty()) << "asked for only after the frame was shown";
}

TEST_F(SdlDrawDeviceTest, DrawsIntoItsViewportAndFillsTheBarsWithTheBarColour) {
  eng::SdlDrawDevice sdl(renderer_);
  // Centred in the 240 x 320 surface: bars 40 wide at the sides and 20 high above and below.
  sdl.SetViewport({40, 20, 160, 280});
  sdl.BeginFrame(160, 280, Color{0, 1, 0, 1});
  // A square in the lower-left corner of the game screen.
  sdl.DrawQuad({nullptr, eng::Rect{0, 0, 10, 10}, Place(0, 0), Color{1, 0, 0, 1}, std::nullopt});
  sdl.EndFrame();
  // The capture holds the game screen alone, without the bars, and its row 0 is the bottom one.
  auto frame = sdl.CaptureFrame();
  ASSERT_EQ(frame->width(), 160);
  ASSERT_EQ(frame->height(), 280);
  EXPECT_EQ(frame->GetPixel(5, 5), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(frame->GetPixel(50, 50), (Color32{0, 255, 0, 255}));

  // Presents through SDL itself so that the finished picture, bars included, can be read from the
  // surface.
  SDL_RenderPresent(renderer_);
  auto px = [&](int x, int y) {
    // Surface rows run from the top down and are `pitch` bytes apart, which may be more than the
    // width times 4.
    const uint8_t* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return Color32{p[0], p[1], p[2], p[3]};
  };
  const Color32 bar = eng::kBarColor.To32();
  EXPECT_EQ(px(10, 100), (Color32{bar.r, bar.g, bar.b, 255})) << "bar left of the screen";
  // Game pixels near the lower-left corner lie near the bottom of the viewport: x = 40 + 5 and y =
  // 20 + 280 - 5 = 295, within the red square's rows 290 to 299.
  EXPECT_EQ(px(45, 20 + 280 - 5), (Color32{255, 0, 0, 255})) << "lower-left corner of the screen";
  EXPECT_EQ(px(100, 100), (Color32{0, 255, 0, 255}));
}

// Any alpha above zero counts as visible, even 1. The far corner is exclusive, so the pixel at
// (40, 30) gives 41 and 31. In the last step the margin would reach -1 on the left and 51 at the
// far end, and is cut to 0 and 50.
TEST(VisibleBox, IsTheBoundingBoxOfVisiblePixelsGrownByTheMargin) {
  Texture t(100, 50);
  EXPECT_TRUE(eng::VisibleBox(t, 1).empty()) << "all transparent";
  t.SetPixel(10, 5, {1, 2, 3, 1});
  t.SetPixel(40, 30, {1, 2, 3, 255});
  EXPECT_EQ(eng::VisibleBox(t, 0), (eng::IntRect{10, 5, 41, 31}));
  EXPECT_EQ(eng::VisibleBox(t, 1), (eng::IntRect{9, 4, 42, 32}));
  t.SetPixel(0, 49, {1, 2, 3, 255});
  EXPECT_EQ(eng::VisibleBox(t, 1), (eng::IntRect{0, 4, 42, 50})) << "clipped to the texture";
}

TEST_F(SdlDrawDeviceTest, FullyTransparentTexturesDrawNothingAndUploadNothing) {
  eng::SdlDrawDevice sdl(renderer_);
  auto empty = std::make_shared<Texture>(64, 64);
  Draw(sdl, {Textured(empty, Place(0, 0))});
  EXPECT_EQ(sdl.uploads(), 0);
  // Draw's clear colour in bytes, rounded: 0.1 * 255 = 25.5 gives 26 and 0.12 * 255 = 30.6 gives
  // 31.
  EXPECT_EQ(sdl.CaptureFrame()->GetPixel(10, 10), (Color32{26, 26, 31, 255})) << "the clear colour";
}

// A filter that mixes neighbouring pixels also picks up the colour of transparent ones, so black
// there would darken the rim of the art. Bleeding changes that hidden colour but not the alpha.
TEST(BleedTransparentEdges, GivesEdgePixelsTheNeighbourColourAndKeepsAlpha) {
  // 4 x 1 row: red, transparent black, transparent black, transparent black.
  uint8_t px[16] = {255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  eng::BleedTransparentEdges(px, 4, 1);
  EXPECT_EQ(px[4], 255);  // touching the red pixel: red
  EXPECT_EQ(px[7], 0);    // still transparent
  EXPECT_EQ(px[8], 0);    // two pixels away: left alone
  EXPECT_EQ(px[0], 255);
}

// The plain form of bleeding: every transparent pixel looks at its whole 3 x 3 neighbourhood.
void ReferenceBleed(std::vector<uint8_t>& px, int w, int h) {
  // Only pixels with alpha give colour and only those without receive it, so a filled pixel does
  // not feed the next one. Colour therefore travels exactly one pixel.
  const std::vector<uint8_t> in = px;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (in[size_t(y * w + x) * 4 + 3] != 0) continue;
      unsigned r = 0, g = 0, b = 0, n = 0;
      // The window is cut at the picture's borders. The middle pixel is visited too, but its alpha
      // of 0 keeps it out of the average.
      for (int j = std::max(y - 1, 0); j <= std::min(y + 1, h - 1); ++j)
        for (int i = std::max(x - 1, 0); i <= std::min(x + 1, w - 1); ++i) {
          const uint8_t* p = &in[size_t(j * w + i) * 4];
          if (p[3] != 0) r += p[0], g += p[1], b += p[2], ++n;
        }
      // Without a visible neighbour the pixel keeps its colour, and the division below is spared a
      // zero.
      if (n == 0) continue;
      uint8_t* o = &px[size_t(y * w + x) * 4];
      // The average rounds down: 255 and 254 give 254. The tested function must round the same
      // way, as the results are compared byte for byte.
      o[0] = uint8_t(r / n), o[1] = uint8_t(g / n), o[2] = uint8_t(b / n);
    }
}

TEST(BleedTransparentEdges, MatchesThePlainNeighbourhoodAverageOnScatteredPictures) {
  // Sizes down to one row or column; visible pixels from none to all, in the corners and edges.
  const struct {
    int w, h, visiblePercent;
  } cases[] = {{1, 1, 0},    {1, 1, 100}, {7, 1, 40},   {1, 9, 40},   {13, 11, 5},
               {13, 11, 50}, {64, 3, 20}, {31, 47, 90}, {40, 40, 100}};
  uint32_t seed = 12345;
  // Unsigned arithmetic wraps at 32 bits, and the fixed start value gives the same pictures in
  // every run, so a failure can be repeated.
  auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
  for (const auto& c : cases) {
    std::vector<uint8_t> px(size_t(c.w) * size_t(c.h) * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
      px[i] = uint8_t(next() >> 24), px[i + 1] = uint8_t(next() >> 24), px[i + 2] = uint8_t(next() >> 24);
      // A visible pixel gets alpha 1 to 255, never 0, so the percentage alone decides visibility.
      // Transparent pixels keep their random colour, which shows whether those without visible
      // neighbours are left untouched.
      px[i + 3] = int(next() % 100) < c.visiblePercent ? uint8_t(1 + next() % 255) : 0;
    }
    std::vector<uint8_t> expected = px;
    ReferenceBleed(expected, c.w, c.h);
    eng::BleedTransparentEdges(px.data(), c.w, c.h);
    EXPECT_EQ(px, expected) << c.w << "x" << c.h << ", " << c.visiblePercent << "% visible";
  }
  // Opaque but for the very last pixel (an odd and an even count): it still takes its colour.
  for (const auto& [w, h] : {std::pair{3, 3}, std::pair{4, 2}}) {
    std::vector<uint8_t> px(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < px.size(); i += 4)
      px[i] = uint8_t(next() >> 24), px[i + 1] = 7, px[i + 2] = 9, px[i + 3] = 255;
    // The last byte is the alpha of the last pixel, the only one to be filled. It averages its
    // three opaque neighbours.
    px[px.size() - 1] = 0;
    std::vector<uint8_t> expected = px;
    ReferenceBleed(expected, w, h);
    eng::BleedTransparentEdges(px.data(), w, h);
    EXPECT_EQ(px, expected) << w << "x" << h << ", opaque but the last pixel";
  }
}

}  // namespace

namespace {

// A mostly transparent layer, like the wardrobe's clothing art: a soft disc off-centre in a
// large transparent picture.
std::shared_ptr<Texture> SparseLayer() {
  // The disc takes up columns 90 to 159 and rows 150 to 219 of the 200 x 300 picture.
  auto layer = std::make_shared<Texture>(200, 300);
  layer->CopyBlock(*Disc(70, {30, 160, 90, 255}, 3), 0, 0, 70, 70, 90, 150);
  layer->Apply();
  return layer;
}

TEST_F(SdlDrawDeviceTest, CroppedArtDrawsExactlyAsTheWholePicture) {
  auto whole = SparseLayer();
  auto cropped = eng::CropToVisible(*whole);
  ASSERT_TRUE(cropped);
  // The disc is at most 70 pixels across, so the stored block stays below 6400 pixels against
  // 60000 for the whole picture.
  EXPECT_LT(cropped->width() * cropped->height(), 80 * 80);
  EXPECT_EQ(cropped->fullWidth(), 200);
  EXPECT_EQ(cropped->fullHeight(), 300);
  // The same source rects, in coordinates of the full 200 x 300 picture, serve both textures. A
  // device has to carry them over to the stored block of the cropped one.
  auto quads = [](const std::shared_ptr<Texture>& t) {
    const eng::Rect all{0, 0, 200, 300};
    const glm::mat3 flip(glm::vec3(-0.7f, 0, 0), glm::vec3(0, 0.7f, 0), glm::vec3(230, 10, 1));
    return std::vector<Quad>{
        {t.get(), all, Place(-60, -100)},
        {t.get(), all, Place(3.3f, 7.6f, 0.88f)},
        {t.get(), all, flip},
        {t.get(), all, Rotated(120, 200, 200, 300, 20, 0.8f), Color{1, 0.8f, 0.6f, 0.7f}},
        {t.get(), {100, 160, 60, 100}, Place(150, 220, 1.3f)},  // a part of the picture only
        {t.get(), all, Place(20, 60), Color::White(), eng::IntRect{40, 0, 150, 250}},
    };
  };
  eng::SoftwareDrawDevice softWhole(kW, kH), softCropped(kW, kH);
  eng::SdlDrawDevice sdlWhole(renderer_);
  Draw(softWhole, quads(whole));
  Draw(softCropped, quads(cropped));
  // Within one level: the mapping moved on to the stored block rounds a little differently.
  EXPECT_LE(eng::pixel::MaxChannelDifference(softWhole.pixels(), softCropped.pixels()), 1);
  Draw(sdlWhole, quads(whole));
  // Captured before the second device draws, since both share one renderer and the next frame
  // would overwrite this one.
  auto a = sdlWhole.CaptureFrame();
  eng::SdlDrawDevice sdlCropped(renderer_);
  Draw(sdlCropped, quads(cropped));
  auto b = sdlCropped.CaptureFrame();
  // With a threshold of 0 a difference of a single level counts, so the SDL frames must be
  // identical.
  const desktop_test::FrameDiff d = desktop_test::CompareFrames(*a, *b, 0);
  EXPECT_EQ(d.fractionOver, 0.0) << d.Describe();
}

TEST_F(SdlDrawDeviceTest, ArtPreparedAheadDrawsAsArtPreparedAtUploadAndIsTakenOnce) {
  auto layer = SparseLayer();
  const std::vector<Quad> quads{{layer.get(), {0, 0, 200, 300}, Place(3.3f, 7.6f, 0.88f)}};
  eng::SdlDrawDevice plain(renderer_);
  Draw(plain, quads);
  auto want = plain.CaptureFrame();

  eng::UploadsAhead::Add(*layer);
  // A new device holds no copy of the layer yet, so it has to upload and thereby takes the
  // prepared pixels.
  eng::SdlDrawDevice ahead(renderer_);
  Draw(ahead, quads);
  const desktop_test::FrameDiff d = desktop_test::CompareFrames(*want, *ahead.CaptureFrame(), 0);
  EXPECT_EQ(d.fractionOver, 0.0) << d.Describe();
  EXPECT_FALSE(eng::UploadsAhead::Take(*layer)) << "taken by the upload";

  // Pixels kept for an older version are not handed out for the new one.
  eng::UploadsAhead::Add(*layer);
  // Apply gives the texture a new version although its pixels are unchanged; the version alone
  // decides whether prepared pixels still fit.
  layer->Apply();
  EXPECT_FALSE(eng::UploadsAhead::Take(*layer));
}

TEST_F(SdlDrawDeviceTest, APictureOfTheScreenIsShownInTheViewportAndFramesAfterItAreUnchanged) {
  auto layer = SparseLayer();
  const std::vector<Quad> quads{{layer.get(), {0, 0, 200, 300}, Place(-20, -10, 0.88f)}};
  // Draws one frame and captures it before anything is presented, on whichever device is given.
  auto drawn = [&](eng::DrawDevice& d) {
    d.BeginFrame(160, 280, Color{0, 1, 0, 1});
    for (const Quad& q : quads) d.DrawQuad(q);
    d.EndFrame();
    return d.CaptureFrame();
  };
  eng::SoftwareDrawDevice memory(160, 280);
  const std::shared_ptr<Texture> picture = drawn(memory);
  eng::SdlDrawDevice plain(renderer_);
  plain.SetViewport({40, 20, 160, 280});
  const std::shared_ptr<Texture> want = drawn(plain);

  eng::SdlDrawDevice sdl(renderer_);
  sdl.SetViewport({40, 20, 160, 280});
  EXPECT_FALSE(sdl.PresentPicture(Texture(100, 100))) << "not the game screen's size";
  // Needs no frame of its own: the picture goes straight to the viewport and the bars are painted
  // around it.
  ASSERT_TRUE(sdl.PresentPicture(*picture));
  auto px = [&](int x, int y) {
    const uint8_t* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return Color32{p[0], p[1], p[2], p[3]};
  };
  const Color32 bar = eng::kBarColor.To32();
  EXPECT_EQ(px(10, 100), (Color32{bar.r, bar.g, bar.b, 255})) << "bar left of the screen";
  int differing = 0;
  for (int y = 0; y < 280; ++y)
    for (int x = 0; x < 160; ++x) differing += px(40 + x, 20 + y) != picture->GetPixel(x, 279 - y);
  EXPECT_EQ(differing, 0) << "the picture, pixel for pixel";

  // The same device now draws a normal frame, which must equal that of a device that never showed
  // a picture; nothing of the picture may stay behind in its state.
  const desktop_test::FrameDiff d = desktop_test::CompareFrames(*want, *drawn(sdl), 0);
  EXPECT_EQ(d.fractionOver, 0.0) << d.Describe();
}

}  // namespace
