/*
 * Takes the photo, stores it, and later saves or shares that same picture. OnPhoto hides the
 * listed objects and starts TakeShot, which works across several frames: it captures the screen
 * into a member texture, and SaveImageToDollGallery then stores the file, the counter and the
 * look. OnShare and OnDownload set a flag and both run TrueShare, which reuses the member texture,
 * so they need an earlier shot; without one the player gets a failure notice.
 */
#include "game/photo/ShareManager.hpp"

#include <ctime>

#include "engine/core/AppInfo.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/ServiceRegistry.hpp"
#include "engine/render/ScreenCapture.hpp"
#include "engine/storage/Prefs.hpp"
#include "engine/ui/Image.hpp"
#include "game/ads/Ads.hpp"
#include "game/model/GameModel.hpp"
#include "game/photo/GalleryPictures.hpp"
#include "game/photo/PhotoFiles.hpp"
#include "game/photo/PhotoLooks.hpp"
#include "game/photo/PhotoNotice.hpp"
#include "game/photo/SharePicture.hpp"
#include "platform/gallery/LocalDateTime.hpp"
#include "platform/gallery/PhotoGallery.hpp"
#include "platform/launch/DevCommands.hpp"

namespace game {
namespace {

// The command runs OnSaveImage alone, so it hides the objects but does not start TakeShot.
const platform::DevCommandRegistration kSaveImage{
    "save image", [](eng::Engine& e) {
      if (ShareManager* m = e.FindObjectOfType<ShareManager>())
        m->OnSaveImage();
      else
        eng::Log::Warning("save image: no ShareManager in this scene");
    }};

}  // namespace

void ShareManager::Describe(eng::TypeBuilder<ShareManager>& t) {
  t.Field("finalFrame", &ShareManager::finalFrame);
  t.Field("stuffToHide", &ShareManager::stuffToHide);
  t.Field("preview", &ShareManager::preview);
  t.Field("notice", &ShareManager::notice);
  t.Operation("OnPhoto", &ShareManager::OnPhoto);
  t.Operation("OnSaveImage", &ShareManager::OnSaveImage);
  t.Operation("OnShare", &ShareManager::OnShare);
  t.Operation("OnDownload", &ShareManager::OnDownload);
}

void ShareManager::OnPhoto() {
  OnSaveImage();
  StartCoroutine(TakeShot());
}

void ShareManager::OnSaveImage() {
  for (auto& g : stuffToHide)
    if (g) g->SetActive(false);
  captureImage = true;
  delay = 5;
}

void ShareManager::ShowHidden() {
  for (auto& g : stuffToHide)
    if (g) g->SetActive(true);
}

eng::Routine ShareManager::TakeShot() {
  for (auto& g : stuffToHide)
    if (g) g->SetActive(false);
  // The objects were hidden just above; the capture has to wait until a frame has been drawn
  // without them, or they would be in the picture.
  co_await eng::EndOfFrame{};

  t = eng::ScreenCapture::CapturePhoto(engine());
  // The order matters: SaveImageToDollGallery uses the texture unchecked, so the tests for a null
  // and an empty one must come first.
  if (!t || t->empty() || !SaveImageToDollGallery()) {
    ShowHidden();  // the game goes on as before the photo
    co_return;
  }
  co_await eng::EndOfFrame{};

  ShowHidden();
  if (preview) preview->sprite = eng::Sprite::Create(t, glm::vec2(0.5f, 0.5f));
  if (finalFrame) finalFrame->SetActive(true);
  // Fixed once per shot, so a later OnDownload uses the time of the photo and not that of the tap.
  nameOfFile = DeviceGalleryName(platform::LocalDateTimeText(std::time(nullptr)));
  if (Ads* ads = Ads::Of(engine())) ads->ShowAds();
  eng::Log::Info("Saved image to doll gallery");

  // The gallery's small copy, made from the picture in memory one frame later, so that neither
  // the snapshot's frame nor the next gallery visit pays for it.
  co_await eng::NextFrame{};
  // lastPicture_ was set by SaveImageToDollGallery, so the small copy belongs to the file just
  // stored.
  if (t) GalleryPictures::KeepThumbnail(lastPicture_, *t);
}

bool ShareManager::SaveImageToDollGallery() {
  const int w = t->width(), h = t->height();
  eng::Log::Info("texture" + std::to_string(w) + "x" + std::to_string(h));
  PictureCounter& counter = Model(*this).pictures;
  // Numbered past every picture already there, so that none of the player's is ever replaced.
  std::filesystem::path path = DollGalleryPicturePath(counter.Next());
  std::string error;
  // StoreNewPicture sets the path anew once it has a number. If encoding fails before that, the
  // path built above is what the error log names.
  const std::optional<int> n = StoreNewPicture(*t, counter.Next(), path, &error);
  if (!n) {
    eng::Log::Error("The picture was not saved to " + path.string() + ": " + error);
    return false;
  }
  // The number really used is passed on, as it can be past counter.Next(): with the counter at 3
  // and a picture 8 in the folder, it is 9.
  counter.Advance(*n);
  lastPicture_ = path;
  // What she wears goes with the picture, in this frame's commit, so the gallery can put it on again.
  GameModel& model = Model(*this);
  PhotoLooks::Record(eng::Prefs::Store(), path, model.session.girlName, model.session.outfit.worn());
  return true;
}

void ShareManager::OnShare() {
  share = true;
  StartCoroutine(TrueShare());
}

void ShareManager::OnDownload() {
  share = false;
  StartCoroutine(TrueShare());
}

eng::Routine ShareManager::TrueShare() {
  if (share) {
    // The answer can come many frames later, when this component may be gone, so the callback
    // holds a Ref and checks it before telling the player.
    eng::Ref<ShareManager> self(this);
    // An empty texture needs no test on this path: TakeSSAndShare checks for it and reports false,
    // which brings up the failure notice.
    StartCoroutine(TakeSSAndShare(t, [self](bool shared) {
      if (ShareManager* m = self.get(); m && !shared) m->Tell(kShareFailed);
    }));
  } else if (!t || t->empty()) {
    eng::Log::Warning("Photo gallery: there is no picture to save");
    Tell(kSaveFailed);
  } else if (platform::PhotoGallery* gallery = eng::Devices().Get<platform::PhotoGallery>()) {
    const std::string album = eng::AppInfo::ProductName();
    if (gallery->Save(*t, album, nameOfFile)) {
      Tell(gallery->SavedText(album));
    } else {
      eng::Log::Warning("Photo gallery: the picture was not saved to the album " + album);
      Tell(kSaveFailed);
    }
  } else {
    eng::Log::Warning("Photo gallery: none on this platform");
    Tell(kSaveFailed);
  }
  eng::Log::Info(nameOfFile);
  co_await eng::NextFrame{};
}

void ShareManager::Tell(const std::string& text) {
  if (PhotoNotice* n = notice.get()) n->Show(text);
}

}  // namespace game
