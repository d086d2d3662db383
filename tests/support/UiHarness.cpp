/*
 * Plays the user of a headless engine: object paths become screen points, points become pointer
 * events, and the engine steps after each event so that it gets a frame of its own. Tap relies on
 * CentreOf for the point and on TapPoint for the press and release. The draw device belongs to
 * this object, while the engine's draw system holds a plain pointer to it.
 */
#include "tests/support/UiHarness.hpp"

#include <gtest/gtest.h>

#include "engine/assets/ImageCodec.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawSystem.hpp"
#include "engine/render/ScreenCapture.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/UiSystem.hpp"

namespace testing_support {

UiHarness::UiHarness(int width, int height)
    : device_(std::make_unique<eng::SoftwareDrawDevice>(width, height)) {
  engine().SetScreenSize(width, height);
  eng::UiSystem::Install(engine());
  engine().Service<eng::DrawSystem>().SetDevice(device_.get());
}

UiHarness::~UiHarness() {
  // device_ is destroyed right after this body and before the Harness base, so the draw system has
  // to let go of the pointer first.
  if (auto* ds = engine().FindService<eng::DrawSystem>()) ds->SetDevice(nullptr);
}

std::optional<glm::vec2> UiHarness::CentreOf(const std::string& path) {
  eng::GameObject* g = engine().Find(path, false);
  if (!g || !g->activeInHierarchy()) return std::nullopt;
  // A rectangle wins over a sprite when the object has both, and needs no camera.
  if (g->transform().isRect()) return g->transform().worldRect().center();
  if (auto* sr = g->GetComponent<eng::SpriteRenderer>(); sr && sr->sprite) {
    eng::Camera* cam = eng::Camera::main(engine());
    if (!cam) return std::nullopt;
    const eng::Rect b = sr->sprite->bounds();
    // The sprite's bounds are local to the object and their centre need not be its origin, so the
    // point passes through the object's transform before the camera projects it.
    const glm::vec3 world = g->transform().TransformPoint({b.center(), 0.0f});
    return glm::vec2(cam->WorldToScreenPoint(world));
  }
  return std::nullopt;
}

bool UiHarness::Tap(const std::string& path) {
  auto p = CentreOf(path);
  if (!p) {
    ADD_FAILURE() << "Tap: \"" << path << "\" finds no shown object with a rectangle or sprite";
    return false;
  }
  TapPoint(p->x, p->y);
  return true;
}

void UiHarness::TapPoint(float x, float y) {
  engine().input().PushPointer(eng::PointerEvent::Type::Down, {x, y});
  Step();
  engine().input().PushPointer(eng::PointerEvent::Type::Up, {x, y});
  Step();
}

void UiHarness::Drag(glm::vec2 from, glm::vec2 to, int frames) {
  engine().input().PushPointer(eng::PointerEvent::Type::Down, from);
  Step();
  // Counting from 1 skips a move that would repeat the press point and ends exactly on `to`: 4
  // frames give 1/4, 1/2, 3/4 and 1. With 0 frames the loop, and so the division, is skipped.
  for (int i = 1; i <= frames; ++i) {
    engine().input().PushPointer(eng::PointerEvent::Type::Move, glm::mix(from, to, float(i) / float(frames)));
    Step();
  }
  engine().input().PushPointer(eng::PointerEvent::Type::Up, to);
  Step();
}

void UiHarness::PressBack() {
  engine().input().PressBack();
  Step();
}

void UiHarness::ReleaseBack() {
  engine().input().ReleaseBack();
  Step();
}

std::shared_ptr<eng::Texture> UiHarness::Capture() {
  return eng::ScreenCapture::CaptureScreenshotAsTexture(engine());
}

bool UiHarness::WritePng(const eng::Texture& texture, const std::filesystem::path& path) {
  return eng::WritePngFile(path, texture);
}

}  // namespace testing_support
