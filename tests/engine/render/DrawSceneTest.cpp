/*
 * Builds small scenes of world sprites and UI canvases, steps the engine once or twice and checks
 * the pixels that come out. The largest scene is compared whole with a picture painted by a simple
 * reference painter; the others probe single pixels where a mistake would show. Two tests also
 * cover screen captures: when in the frame they are taken, and which canvases they leave out. UI
 * sizes are in canvas units, which shrink by 0.2 on this 216 x 384 screen.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.hpp"
#include "engine/render/ScreenCapture.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectMask.hpp"
#include "tests/support/UiBuilder.hpp"
#include "tests/support/UiHarness.hpp"

using eng::Color;
using eng::Color32;
using testing_support::MakeCanvas;
using testing_support::MakeImage;
using testing_support::MakeRect;

namespace {

// The expected picture is painted with plain per-pixel blending of axis-aligned boxes.
struct Box {
  // Edges in screen pixels with y counted from the bottom; x1 and y1 are exclusive.
  float x0, y0, x1, y1;
  Color c;
};

// Blends one box over what is already in the texture, so boxes must be painted from back to front.
// The result is written with alpha 1, which is right only over an opaque background.
void Paint(eng::Texture& t, const Box& b) {
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x) {
      // A pixel belongs to the box if its centre does: a box from 20 to 60 takes columns 20 to 59,
      // 40 in all.
      const float cx = float(x) + 0.5f, cy = float(y) + 0.5f;
      if (cx < b.x0 || cx >= b.x1 || cy < b.y0 || cy >= b.y1) continue;
      Color d = Color::From32(t.GetPixel(x, y));
      const float a = b.c.a;
      t.SetPixel(
          x, y,
          Color{b.c.r * a + d.r * (1 - a), b.c.g * a + d.g * (1 - a), b.c.b * a + d.b * (1 - a), 1}.To32());
    }
}

// The largest difference in any one channel of any pixel. Both textures must have the same size,
// since b is read at the indices of a; the caller checks the size first.
int MaxDiff(const eng::Texture& a, const eng::Texture& b) {
  int worst = 0;
  for (size_t i = 0; i < a.Pixels().size(); ++i) {
    const Color32 p = a.Pixels()[i], q = b.Pixels()[i];
    worst =
        std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
  }
  return worst;
}

class DrawSceneTest : public ::testing::Test {
 protected:
  // A small screen keeps the reference painter quick.
  testing_support::UiHarness h{216, 384};
};

TEST_F(DrawSceneTest, WorldThenCanvasesInHierarchyOrderWithTintFadeAndMask) {
  eng::GameObject* camObj = h.Create("Main Camera");
  camObj->SetTag("MainCamera");
  auto* cam = camObj->AddComponent<eng::Camera>();
  // The size is half the visible height: 384 rows / (2 x 1.92) = 100 pixels per unit.
  cam->orthographicSize = 1.92f;  // 100 pixels per unit on 384 rows
  cam->backgroundColor = {0.1f, 0.2f, 0.3f, 1};
  // World: two sprites of 40 x 40 pixels; the later one has a lower sorting order.
  auto sprite = testing_support::MakeSolidSprite(40, 40, {255, 255, 255, 255});
  eng::GameObject* s1 = h.Create("Front");
  s1->transform().SetPosition({0, 0, 0});  // centre of the screen (108, 192)
  auto* r1 = s1->AddComponent<eng::SpriteRenderer>();
  r1->sprite = sprite;
  r1->color = {1, 0, 0, 1};
  // The sprites overlap between (108, 192) and (128, 212). Front is created first, so only its
  // higher order can put it on top there.
  r1->order = 1;
  eng::GameObject* s2 = h.Create("Back");
  // 0.2 units are 20 pixels, which puts the centre at (128, 212) and the sprite over x 108 to 148,
  // y 192 to 232.
  s2->transform().SetPosition({0.2f, 0.2f, 0});
  auto* r2 = s2->AddComponent<eng::SpriteRenderer>();
  r2->sprite = sprite;
  r2->color = {0, 1, 0, 1};

  // UI (canvas scale 216 / 1080 = 0.2: canvas units are 5 pixels).
  eng::GameObject* canvas = MakeCanvas(h.engine());
  eng::Image* panel = MakeImage(h.engine(), canvas, "Panel", {0, 0}, {500, 500}, {0, 0, 1, 1});
  // A child's position counts from its parent's lower left corner: 100 and 200 units become pixels
  // 20 to 60 on both axes.
  MakeImage(h.engine(), &panel->gameObject(), "Child", {100, 100}, {200, 200}, {1, 1, 0, 0.5f});
  eng::GameObject* group = MakeRect(h.engine(), canvas, "Group", {0, 0}, {1080, 1920});
  // The group's alpha multiplies that of the opaque white image inside it, so the reference paints
  // Faded with alpha 0.5.
  group->AddComponent<eng::CanvasGroup>()->alpha = 0.5f;
  MakeImage(h.engine(), group, "Faded", {600, 0}, {400, 400}, {1, 1, 1, 1});
  eng::GameObject* mask = MakeRect(h.engine(), canvas, "Mask", {0, 1500}, {300, 300});
  mask->AddComponent<eng::RectMask>();
  // Reaches past the mask on all four sides, so what is left is the mask's own rectangle: x 0 to
  // 60, y 300 to 360.
  MakeImage(h.engine(), mask, "Clipped", {-200, -200}, {1000, 1000}, {1, 0, 1, 1});
  // Neither canvas sets an order, so this one has to be drawn over the first because it comes
  // later in the hierarchy.
  eng::GameObject* later = MakeCanvas(h.engine(), "Later");
  MakeImage(h.engine(), later, "OnTop", {200, 200}, {600, 100}, {0, 0, 0, 0.25f});
  h.Step();

  auto frame = h.Capture();
  ASSERT_EQ(frame->width(), 216);
  ASSERT_EQ(frame->height(), 384);
  eng::Texture want(216, 384);
  want.Fill(cam->backgroundColor.To32());
  // Painted in the order the scene should be drawn; swapping two overlapping boxes would change
  // the expected picture.
  Paint(want, {108 + 20 - 20, 192 + 20 - 20, 108 + 20 + 20, 192 + 20 + 20, {0, 1, 0, 1}});  // Back
  Paint(want, {88, 172, 128, 212, {1, 0, 0, 1}});                                           // Front
  Paint(want, {0, 0, 100, 100, {0, 0, 1, 1}});                                              // Panel
  Paint(want, {20, 20, 60, 60, {1, 1, 0, 0.5f}});                                           // Child
  Paint(want, {120, 0, 200, 80, {1, 1, 1, 0.5f}});                                          // Faded
  Paint(want, {0, 300, 60, 360, {1, 0, 1, 1}});                                             // Clipped
  Paint(want, {40, 40, 160, 60, {0, 0, 0, 0.25f}});                                         // OnTop
  // The reference rounds to 8 bits after every box, so a small difference per channel is allowed.
  EXPECT_LE(MaxDiff(*frame, want), 2);

  // The capture the game reads is the same frame.
  EXPECT_EQ(MaxDiff(*eng::ScreenCapture::CaptureScreenshotAsTexture(h.engine()), *frame), 0);
}

// Captures the screen the way a game does: show something, wait for the end of the frame.
class Snapshot : public eng::Component {
 public:
  eng::GameObject* toShow = nullptr;
  std::shared_ptr<eng::Texture> shot;
  void Take() { StartCoroutine(TakeShot()); }

 private:
  // Shows the object first, then waits, so that the frame being captured has already been drawn
  // with it.
  eng::Routine TakeShot() {
    toShow->SetActive(true);
    co_await eng::EndOfFrame{};
    shot = eng::ScreenCapture::CaptureScreenshotAsTexture(engine());
  }
};

TEST_F(DrawSceneTest, CaptureAfterTheEndOfTheFrameSeesThatFrame) {
  eng::GameObject* canvas = MakeCanvas(h.engine());
  eng::Image* img = MakeImage(h.engine(), canvas, "Flash", {0, 0}, {1080, 1920}, {1, 1, 1, 1});
  img->gameObject().SetActive(false);
  auto* snap = h.Create("Camera Button")->AddComponent<Snapshot>();
  snap->toShow = &img->gameObject();
  // Draws one frame with the image still hidden, so a white pixel in the shot can only come from
  // the later frame.
  h.Step();
  snap->Take();
  // Asking for the shot must not take it at once; it arrives during the next step.
  EXPECT_EQ(snap->shot, nullptr);
  h.Step();
  ASSERT_NE(snap->shot, nullptr);
  EXPECT_EQ(snap->shot->width(), 216);
  EXPECT_EQ(snap->shot->GetPixel(100, 100), (Color32{255, 255, 255, 255}));
}

// A canvas standing for something outside the game's frame (the simulated ad banner) is on
// screen but not in screen captures, and the frame still to be shown keeps it.
TEST_F(DrawSceneTest, CapturesLeaveOutCanvasesKeptOutOfCapturesAndTheShownFrameKeepsThem) {
  MakeImage(h.engine(), MakeCanvas(h.engine()), "Game", {0, 0}, {1080, 1920}, {0, 1, 0, 1});
  const Color32 green{0, 255, 0, 255}, red{255, 0, 0, 255};
  h.Step();
  EXPECT_EQ(eng::ScreenCapture::CaptureScreenshotAsTexture(h.engine())->GetPixel(100, 10), green);

  eng::GameObject* overlay = MakeCanvas(h.engine(), "Overlay");
  auto* canvas = overlay->GetComponent<eng::Canvas>();
  // Puts the overlay above the game canvas, whose order is left at its default.
  canvas->order = 10;
  canvas->inCaptures = false;
  MakeImage(h.engine(), overlay, "Banner", {0, 0}, {1080, 300}, {1, 0, 0, 1});
  h.Step();
  // The banner is 300 units high, which is 60 pixels: row 10 lies inside it, row 300 far above.
  // This reads the device's frame directly, unlike the screen capture below.
  EXPECT_EQ(h.device().CaptureFrame()->GetPixel(100, 10), red) << "on screen";
  const std::shared_ptr<eng::Texture> shot = eng::ScreenCapture::CaptureScreenshotAsTexture(h.engine());
  EXPECT_EQ(shot->GetPixel(100, 10), green) << "not in the capture";
  EXPECT_EQ(shot->GetPixel(100, 300), green);
  // Read again after the capture, in case leaving out the banner had changed the device's frame.
  EXPECT_EQ(h.device().CaptureFrame()->GetPixel(100, 10), red) << "the frame to be shown is unchanged";
}

TEST_F(DrawSceneTest, RotatedAndHiddenWidgets) {
  eng::GameObject* canvas = MakeCanvas(h.engine());
  eng::Image* img = MakeImage(h.engine(), canvas, "Diamond", {0, 0}, {400, 400}, {1, 0, 0, 1});
  // With the pivot in the middle, the position below names the centre and the turn keeps it in
  // place.
  img->transform().SetPivot({0.5f, 0.5f});
  img->transform().SetAnchoredPosition({540, 960});  // screen centre (108, 192), 80 pixels wide
  img->transform().SetLocalEulerAngles({0, 0, 45});
  MakeImage(h.engine(), canvas, "Hidden", {0, 0}, {1080, 1920}, {0, 1, 0, 1})->gameObject().SetActive(false);
  h.Step();
  auto frame = h.Capture();
  const Color32 red{255, 0, 0, 255}, black{0, 0, 0, 255};
  EXPECT_EQ(frame->GetPixel(108 + 50, 192), red) << "the diamond's corner reaches 56 pixels to the right";
  EXPECT_EQ(frame->GetPixel(108, 192 - 50), red);
  // The diamond holds points whose x and y offsets add up to at most about 56. Here they add up to
  // 70, though each is within the 40 of the unrotated square.
  EXPECT_EQ(frame->GetPixel(108 + 35, 192 + 35), black) << "the unrotated square's corner is empty";
  EXPECT_EQ(frame->GetPixel(5, 5), black);
}

TEST_F(DrawSceneTest, SpriteImagesStretchOverTheirRectangleAndKeepAspectWhenAsked) {
  eng::GameObject* canvas = MakeCanvas(h.engine());
  // 2 x 1 texels: left half cyan, right half magenta.
  auto tex = eng::Texture::Create(2, 1);
  tex->SetPixel(0, 0, {0, 255, 255, 255});
  tex->SetPixel(1, 0, {255, 0, 255, 255});
  tex->Apply();
  auto sprite = eng::Sprite::Create(tex);
  // Covers 200 x 100 pixels, so the two texels meet at column 100; the columns checked below, 10
  // and 190, are far from that seam.
  MakeImage(h.engine(), canvas, "Wide", {0, 0}, {1000, 500}, Color::White(), sprite);
  eng::Image* kept = MakeImage(h.engine(), canvas, "Kept", {0, 1000}, {500, 500}, Color::White(), sprite);
  kept->preserveAspect = true;  // 500 x 250, centred vertically by the pivot (lower left: at the bottom)
  kept->transform().SetPivot({0.5f, 0.5f});
  // Moving the pivot to the centre would shift the square, so the position moves by half its size:
  // (0 + 250, 1000 + 250) keeps it on rows 200 to 300.
  kept->transform().SetAnchoredPosition({250, 1250});
  h.Step();
  auto frame = h.Capture();
  EXPECT_EQ(frame->GetPixel(10, 50), (Color32{0, 255, 255, 255}));
  EXPECT_EQ(frame->GetPixel(190, 50), (Color32{255, 0, 255, 255}));
  // The picture is 250 units high, or 50 pixels, centred in the square: rows 225 to 275 are drawn,
  // and rows 202 and 298 fall in the empty bands.
  EXPECT_EQ(frame->GetPixel(10, 250), (Color32{0, 255, 255, 255})) << "kept: centre row is drawn";
  EXPECT_EQ(frame->GetPixel(10, 200 + 2), (Color32{0, 0, 0, 255})) << "kept: the band below is empty";
  EXPECT_EQ(frame->GetPixel(10, 300 - 2), (Color32{0, 0, 0, 255})) << "kept: the band above is empty";
}

}  // namespace
