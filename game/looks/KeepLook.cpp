/*
 * Keep hides the notice and starts a routine that captures the finished frame, makes a thumbnail
 * of the doll's rectangle and stores it with the worn outfit. Update goes the other way and puts a
 * chosen look on the doll. Both work through the looks in the game model.
 */
#include "game/looks/KeepLook.hpp"

#include <chrono>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/ScreenCapture.hpp"
#include "engine/storage/Prefs.hpp"
#include "game/looks/LookThumbnail.hpp"
#include "game/looks/LooksPanel.hpp"
#include "game/model/GameModel.hpp"
#include "game/photo/PhotoNotice.hpp"

namespace game {

// Wall-clock milliseconds; one reading serves both the thumbnail and the look it belongs to.
long long NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void KeepLook::Describe(eng::TypeBuilder<KeepLook>& t) {
  t.Field("doll", &KeepLook::doll);
  t.Field("notice", &KeepLook::notice);
  t.Operation("Keep", &KeepLook::Keep);
}

// In the wardrobe's second shown frame, not in Start: its own start-up (the stage's layers, the
// default hair) dresses the doll during the first, and would take the look off again.
void KeepLook::Update() {
  // updates_ grows only while a look is waiting, as the first test skips the increment: the first
  // such frame gives 1 and returns, the second gives 2 and goes on.
  if (!Model(*this).looks.toWear || ++updates_ < 2) return;
  const std::string leftOut = WearChosenLook(*this);
  if (notice && !leftOut.empty()) notice->Show(leftOut);
}

void KeepLook::Keep() {
  if (busy_) return;
  // Held until the end of the frame, so further calls before the capture are ignored.
  busy_ = true;
  if (notice) notice->gameObject().SetActive(false);  // not in the picture
  StartCoroutine(TakeAndKeep());
}

eng::Routine KeepLook::TakeAndKeep() {
  co_await eng::EndOfFrame{};
  busy_ = false;
  const long long now = NowMs();
  // This error text stands when there is no frame or no doll, as Write is then not reached.
  std::string thumbnail, error = "nothing is drawn";
  const auto frame = eng::ScreenCapture::CaptureScreenshotAsTexture(engine());
  if (frame && !frame->empty() && doll) {
    const auto picture = LookThumbnail::Make(*frame, doll->transform().worldRect());
    thumbnail = LookThumbnail::Write(*picture, now, &error);
  }
  // A missing picture is not fatal: the look is still kept, with an empty thumbnail.
  if (thumbnail.empty()) eng::Log::Warning("Looks: the look is kept without its picture: " + error);

  GameModel& model = Model(*this);
  eng::SettingsStore& store = eng::Prefs::Store();
  model.looks.LoadOnce(store);
  const Look& look =
      model.looks.Keep(store, model.session.girlName, model.session.outfit.worn(), thumbnail, now);
  eng::Log::Info("Look kept: " + std::to_string(look.id) + ", " + std::to_string(look.items.size()) +
                 " items");
  if (notice) notice->Show(kKept);
}

}  // namespace game
