// The desktop's device services (the browser's are in app/web/WebServices.cpp).
#include "app/Services.hpp"

#include "engine/audio/DeferredAudioDevice.hpp"
#include "engine/audio/NullAudioDevice.hpp"
#include "platform/address/DesktopAddressOpener.hpp"
#include "platform/gallery/DesktopPhotoGallery.hpp"
#include "platform/share/DesktopShareSheet.hpp"

namespace app {

Services::Services(const ServiceOptions& options) {
  // Saving into the photo gallery only writes into the pictures folder (--pictures-dir in tests).
  Add<platform::PhotoGallery>(std::make_shared<platform::DesktopPhotoGallery>());
  if (options.headless) {
    Add<eng::AudioDevice>(std::make_shared<eng::NullAudioDevice>());
    return;
  }
  // The sound device opens once the first frame is on screen (it may take a while to reach);
  // until then the start scene's sounds wait in a stand-in.
  windowAudio_ = std::make_shared<eng::DeferredAudioDevice>();
  Add<eng::AudioDevice>(windowAudio_);
  // Addresses open in the desktop's apps, and pictures are shared through its mail composer.
  Add<platform::AddressOpener>(std::make_shared<platform::DesktopAddressOpener>());
  Add<platform::ShareSheet>(std::make_shared<platform::DesktopShareSheet>());
}

}  // namespace app
