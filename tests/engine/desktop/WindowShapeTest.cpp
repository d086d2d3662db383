// The window's screen follows the shape the game asks for (SDL's dummy video driver: no display
// needed): the whole of a landscape window while something shown asks for it, within its aspects,
// with the pointer mapped into it, across a resize, and the letterbox again once it is hidden.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/desktop/SdlDesktop.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/FillWindowWhileShown.hpp"
#include "tests/engine/desktop/DummyVideoFixture.hpp"

namespace {

class WindowShapeTest : public desktop_test::DummyVideoFixture {
 protected:
  void SetUp() override {
    std::string error;
    desktop_ = eng::SdlDesktop::Open(engine_, HiddenWindow(1280, 720), error);
    ASSERT_NE(desktop_, nullptr) << error;
    engine_.CreateObject("Main Camera")->AddComponent<eng::Camera>();
    panel_ = engine_.CreateObject("Puzzle");
    panel_->SetActive(false);
    panel_->AddComponent<eng::FillWindowWhileShown>();
  }
  // One frame as the desktop loop runs it.
  void Frame() {
    desktop_->PollEvents();
    engine_.Step(1.0f / 60.0f);
    desktop_->Present();
  }
  eng::Viewport Viewport() const { return desktop_->window().geometry().viewport; }
  glm::ivec2 Screen() const { return {engine_.screen().width, engine_.screen().height}; }
  glm::vec2 ClickAt(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = SDL_GetWindowID(desktop_->window().window());
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&e);
    desktop_->PollEvents();
    const auto& events = engine_.input().pointerEvents();
    return events.empty() ? glm::vec2(-1.0f) : events.front().position;
  }

  eng::Engine engine_;
  std::unique_ptr<eng::SdlDesktop> desktop_;
  eng::GameObject* panel_ = nullptr;
};

TEST_F(WindowShapeTest, ALandscapeWindowIsAllScreenWhileThePuzzleIsShown) {
  Frame();
  EXPECT_EQ(Viewport(), (eng::Viewport{437, 0, 405, 720})) << "the letterbox at first";

  // Shown during a frame, as a tap shows it: that frame was laid out for the letterbox, and
  // is not shown; the loop goes on to the next one at once.
  desktop_->PollEvents();
  panel_->SetActive(true);
  engine_.Step(1.0f / 60.0f);
  EXPECT_EQ(Screen(), glm::ivec2(405, 720));
  desktop_->Present();
  EXPECT_TRUE(desktop_->HasChanges()) << "the frame was shown, or the loop may rest";
  Frame();
  EXPECT_EQ(Viewport(), (eng::Viewport{0, 0, 1280, 720}));
  EXPECT_EQ(Screen(), glm::ivec2(1280, 720));
  EXPECT_EQ(desktop_->device().width(), 1280);
  EXPECT_FALSE(desktop_->HasChanges()) << "the new frame is shown";
  EXPECT_EQ(ClickAt(0, 0), glm::vec2(0.5f, 719.5f)) << "the window's corner is the screen's";

  // Wider than the puzzle's layout holds up at: bars at 2:1.
  SDL_SetWindowSize(desktop_->window().window(), 2560, 1080);
  Frame();
  EXPECT_EQ(Viewport(), (eng::Viewport{200, 0, 2160, 1080}));
  EXPECT_EQ(ClickAt(200, 0), glm::vec2(0.5f, 1079.5f));
  // Turned portrait meanwhile: the letterbox, although the puzzle still asks.
  SDL_SetWindowSize(desktop_->window().window(), 720, 1280);
  Frame();
  EXPECT_EQ(Viewport(), (eng::Viewport{0, 0, 720, 1280}));
  SDL_SetWindowSize(desktop_->window().window(), 1280, 720);
  Frame();
  EXPECT_EQ(Screen(), glm::ivec2(1280, 720));

  panel_->SetActive(false);
  Frame();
  Frame();
  EXPECT_EQ(Viewport(), (eng::Viewport{437, 0, 405, 720})) << "the letterbox is back";
  EXPECT_EQ(Screen(), glm::ivec2(405, 720));
  EXPECT_EQ(ClickAt(437, 0), glm::vec2(0.5f, 719.5f));
}

}  // namespace
