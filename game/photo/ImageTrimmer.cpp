/*
 * Finds the smallest rectangle that holds a picture's visible pixels and copies it into a new
 * texture. TestTrim, reached through a development command or as a described operation, passes the
 * shown sprite's texture to Trim, which gets the rectangle from GetRectWithoutTraspenet, which in
 * turn tests whole rows and columns.
 */
#include "game/photo/ImageTrimmer.hpp"

#include "engine/assets/Sprite.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/Image.hpp"
#include "platform/launch/DevCommands.hpp"

namespace game {
namespace {

const platform::DevCommandRegistration kTestTrim{
    "test trim", [](eng::Engine& e) {
      // The trimmer is looked up at each run, so no pointer is held across scene changes.
      if (ImageTrimmer* trimmer = e.FindObjectOfType<ImageTrimmer>(true))
        trimmer->TestTrim();
      else
        eng::Log::Warning("test trim: no ImageTrimmer in this scene");
    }};

}  // namespace

void ImageTrimmer::Describe(eng::TypeBuilder<ImageTrimmer>& t) {
  t.Field("image", &ImageTrimmer::image);
  t.Operation("TestTrim", &ImageTrimmer::TestTrim);
}

bool ImageTrimmer::AllPixelsAreTransperentInACollumn(const eng::Texture& t, int x) {
  for (int y = 0; y < t.height(); ++y)
    if (t.GetPixel(x, y).a > 0) return false;
  return true;
}

bool ImageTrimmer::AllPixelsAreTransperentInARow(const eng::Texture& t, int y) {
  for (int x = 0; x < t.width(); ++x)
    if (t.GetPixel(x, y).a > 0) return false;
  return true;
}

eng::Rect ImageTrimmer::GetRectWithoutTraspenet(const eng::Texture& t) {
  const int w = t.width(), h = t.height();
  // These starting values cover the whole picture and stay as they are when no scan meets a
  // visible pixel.
  int yMin = 0, xMin = 0, xEnd = w, yEnd = h;
  for (int y = 0; y < h; ++y)
    if (!AllPixelsAreTransperentInARow(t, y)) {
      yMin = y;
      break;
    }
  for (int x = 0; x < w; ++x)
    if (!AllPixelsAreTransperentInACollumn(t, x)) {
      xMin = x;
      break;
    }
  for (int x = w - 1; x >= 0; --x)
    if (!AllPixelsAreTransperentInACollumn(t, x)) {
      // The end is one past the last visible column: with columns 3 to 6 visible, xMin is 3, xEnd
      // is 7 and the width is 4.
      xEnd = x + 1;
      break;
    }
  for (int y = h - 1; y >= 0; --y)
    if (!AllPixelsAreTransperentInARow(t, y)) {
      yEnd = y + 1;
      break;
    }
  return eng::Rect{static_cast<float>(xMin), static_cast<float>(yMin), static_cast<float>(xEnd - xMin),
                   static_cast<float>(yEnd - yMin)};
}

std::shared_ptr<eng::Texture> ImageTrimmer::Trim(const eng::Texture& t) {
  const eng::Rect r = GetRectWithoutTraspenet(t);
  const int w = static_cast<int>(r.width), h = static_cast<int>(r.height);
  auto out = eng::Texture::Create(w, h);
  const int x0 = static_cast<int>(r.x), y0 = static_cast<int>(r.y);
  // Each pixel is read at the rectangle's offset, so with xMin 3 the new column 0 comes from
  // column 3.
  for (int i = 0; i < w; ++i)
    for (int j = 0; j < h; ++j) out->SetPixel(i, j, t.GetPixel(x0 + i, y0 + j));
  out->name = t.name;
  out->Apply();
  return out;
}

void ImageTrimmer::TestTrim() {
  if (!image || !image->sprite || !image->sprite->texture()) {
    eng::Log::Warning("test trim: the image shows no sprite");
    return;
  }
  // Running it again finds no border left and yields a copy of the same size.
  image->sprite = eng::Sprite::Create(Trim(*image->sprite->texture()), glm::vec2(0, 0));
}

}  // namespace game
