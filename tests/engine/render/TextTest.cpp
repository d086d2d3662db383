/*
 * Puts labels on a canvas, steps the engine and judges the captured frame by its pixels: where the
 * ink lies, how wide it is, what colour it has. Labels are set up between MakeText and Draw, and
 * Draw removes its label again, so one test can compare several pictures on the same canvas.
 * Markup is also tested without drawing, through the runs the parser returns.
 */
#include <gtest/gtest.h>

#include "engine/render/RichText.hpp"
#include "engine/render/TextRenderer.hpp"
#include "tests/support/UiBuilder.hpp"
#include "tests/support/UiHarness.hpp"

using eng::Color32;

namespace {

// Half-open bounding box of the ink. It starts inside out, so the first pixel sets all four edges;
// while count is 0 the edges mean nothing, hence any() is asserted first.
struct Ink {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1, count = 0;
  bool any() const { return count > 0; }
};

// Pixels differing from the background, inside [x0, x1) x [y0, y1) or anywhere.
Ink InkOf(const eng::Texture& t, Color32 bg) {
  Ink ink;
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x) {
      if (t.GetPixel(x, y) == bg) continue;
      ink.x0 = std::min(ink.x0, x), ink.y0 = std::min(ink.y0, y);
      // One past the pixel, so that x1 - x0 is a width: ink in column 5 alone gives 5 to 6.
      ink.x1 = std::max(ink.x1, x + 1), ink.y1 = std::max(ink.y1, y + 1);
      ++ink.count;
    }
  return ink;
}

class TextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!eng::TextRenderer::Shared().available())
      GTEST_SKIP() << "font " << eng::TextRenderer::Shared().fontPath() << " missing";
  }
  testing_support::UiHarness h;
  // Must stay below h, since members are initialised in the order of declaration and this one uses
  // h's engine.
  eng::GameObject* canvas = testing_support::MakeCanvas(h.engine());
  const Color32 black{0, 0, 0, 255};

  // Destroys the label and steps once more, so the next picture holds only its own text. The
  // caller's pointer must not be used afterwards.
  Ink Draw(eng::Text* t) {
    h.Step();
    Ink ink = InkOf(*h.Capture(), black);
    eng::Destroy(&t->gameObject());
    h.Step();
    return ink;
  }
};

TEST_F(TextTest, LabelDrawsInsideItsRectangleAndFollowsAlignment) {
  auto* t = testing_support::MakeText(h.engine(), canvas, "L", "Hello", {100, 200}, {800, 300}, 60);
  t->alignment = eng::TextAnchor::UpperLeft;
  Ink left = Draw(t);
  ASSERT_TRUE(left.any());
  EXPECT_GE(left.x0, 100);
  EXPECT_LE(left.x1, 900);
  EXPECT_GE(left.y0, 200);
  EXPECT_LE(left.y1, 500);
  EXPECT_LT(left.x0, 130) << "left aligned";
  // Frame y grows upwards: the box spans 200 to 500, and text at its top has ink above 440.
  EXPECT_GT(left.y1, 440) << "top aligned";

  t = testing_support::MakeText(h.engine(), canvas, "R", "Hello", {100, 200}, {800, 300}, 60);
  t->alignment = eng::TextAnchor::LowerRight;
  Ink right = Draw(t);
  EXPECT_GT(right.x1, 870);
  EXPECT_LT(right.y0, 230);
  EXPECT_EQ(right.x1 - right.x0, left.x1 - left.x0) << "same string, same ink";
}

TEST_F(TextTest, WrappingBreaksLinesAtTheWidthAndTruncationDropsLinesBelow) {
  const std::string words = "one two three four five six seven";
  auto* t = testing_support::MakeText(h.engine(), canvas, "W", words, {0, 0}, {300, 1900}, 50);
  Ink wrapped = Draw(t);
  t = testing_support::MakeText(h.engine(), canvas, "O", words, {0, 0}, {300, 1900}, 50);
  t->horizontalOverflow = eng::Text::HorizontalWrapMode::Overflow;
  Ink oneLine = Draw(t);
  ASSERT_TRUE(wrapped.any() && oneLine.any());
  EXPECT_LE(wrapped.x1, 300);
  EXPECT_GT(oneLine.x1, 300);
  EXPECT_GT(wrapped.y1 - wrapped.y0, 3 * (oneLine.y1 - oneLine.y0));

  t = testing_support::MakeText(h.engine(), canvas, "T", words, {0, 1000}, {300, 130}, 50);
  Ink truncated = Draw(t);
  EXPECT_GE(truncated.y0, 1000 - 1) << "lines that do not fit the box are dropped";
}

TEST_F(TextTest, RichTextColoursAndSizesRuns) {
  auto* t = testing_support::MakeText(h.engine(), canvas, "R", "ab<color=#ff0000>RED</color>cd", {0, 0},
                                      {1080, 300}, 80);
  h.Step();
  auto frame = h.Capture();
  int red = 0, white = 0;
  for (Color32 p : frame->Pixels()) {
    // The thresholds count nearly pure colours and pass over the blended pixels at glyph edges.
    if (p.r > 200 && p.g < 40 && p.b < 40) ++red;
    if (p.r > 200 && p.g > 200 && p.b > 200) ++white;
  }
  EXPECT_GT(red, 100);
  EXPECT_GT(white, 100);
  eng::Destroy(&t->gameObject());

  eng::TextRequest small{"Big"}, big{"<size=120>Big</size>"};
  small.style.size = big.style.size = 40;
  // The tag replaces the base size 40 with 120, three times as much; 2.5 leaves room for rounding
  // of line heights.
  EXPECT_GT(eng::TextRenderer::Shared().Measure(big).y, 2.5f * eng::TextRenderer::Shared().Measure(small).y);
}

TEST(RichTextTest, ParsesTagsIntoRuns) {
  eng::TextStyle base;
  base.size = 10;
  // The tags overlap on purpose: b closes while i is still open, so d stays italic.
  auto runs = eng::ParseRichText("a<b>b<i>c</b>d</i><size=20>e</size><color=#00ff00>f</color>", base);
  ASSERT_EQ(runs.size(), 6u);
  EXPECT_EQ(runs[0].text, "a");
  EXPECT_TRUE(runs[1].style.bold && !runs[1].style.italic);
  EXPECT_TRUE(runs[2].style.bold && runs[2].style.italic);
  EXPECT_EQ(runs[3].text, "d");
  EXPECT_TRUE(!runs[3].style.bold && runs[3].style.italic) << "closing <b> keeps the inner <i>";
  EXPECT_EQ(runs[4].style.size, 20);
  EXPECT_EQ(runs[5].style.color, (eng::Color{0, 1, 0, 1}));

  // Malformed or unknown tags stay as text; plain mode ignores tags.
  auto odd = eng::ParseRichText("<u>x</u> <color=nope>y 3<4", base);
  ASSERT_EQ(odd.size(), 1u);
  EXPECT_EQ(odd[0].text, "<u>x</u> <color=nope>y 3<4");
  EXPECT_EQ(eng::ParseRichText("<b>x</b>", base, false)[0].text, "<b>x</b>");
}

}  // namespace
