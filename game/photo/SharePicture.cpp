/*
 * Writes a picture to the share file, hands that file to the share sheet and waits, frame by
 * frame, for the outcome. A missing picture, a failed write and a missing sheet each end the
 * routine early, and those exits, like the normal end, call `done` once through the same helper.
 */
#include "game/photo/SharePicture.hpp"

#include "engine/assets/Texture.hpp"
#include "engine/core/AppInfo.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/ServiceRegistry.hpp"
#include "game/photo/PhotoFiles.hpp"
#include "platform/share/ShareSheet.hpp"

namespace game {

eng::Routine TakeSSAndShare(std::shared_ptr<eng::Texture> t, std::function<void(bool shared)> done) {
  // Capturing `done` by reference holds across the waits below, because a coroutine keeps its
  // by-value parameters in its own frame until it ends.
  auto report = [&done](bool shared) {
    if (done) done(shared);
  };
  co_await eng::EndOfFrame{};
  if (!t || t->empty()) {
    eng::Log::Warning("Share: there is no picture to share");
    report(false);
    co_return;
  }
  const std::filesystem::path path = ShareFilePath();
  std::string error;
  if (!WritePicture(path, *t, &error)) {
    eng::Log::Warning("Share: cannot write " + path.string() + ": " + error);
    report(false);
    co_return;
  }
  platform::ShareSheet* sheet = eng::Devices().Get<platform::ShareSheet>();
  if (!sheet) {
    eng::Log::Warning("Share: no share sheet");
    report(false);
    co_return;
  }
  const std::shared_ptr<platform::ShareResult> result =
      sheet->Share(path, eng::AppInfo::ProductName(), ShareText());
  // The desktop's sheet knows how the share went only when its helper has ended.
  while (result->state() == platform::ShareResult::State::Pending) co_await eng::NextFrame{};
  // Any final state other than Shared counts as not shared.
  const bool shared = result->state() == platform::ShareResult::State::Shared;
  if (!shared) {
    const std::string& why = result->reason();
    eng::Log::Warning("Share: " + path.string() + " was not shared" + (why.empty() ? "" : ": " + why));
  }
  report(shared);
}

}  // namespace game
