// The browser's device services (the desktop's are in app/Services.cpp).
#include "app/Services.hpp"

#include "engine/audio/AudioDevice.hpp"
#include "platform/address/WebAddressOpener.hpp"
#include "platform/gallery/WebPhotoGallery.hpp"
#include "platform/share/WebShareSheet.hpp"

namespace app {

Services::Services(const ServiceOptions&) {
  Add<eng::AudioDevice>(eng::OpenAudioDeviceOrNull());  // Web Audio, started by the first tap
  Add<platform::AddressOpener>(std::make_shared<platform::WebAddressOpener>());
  Add<platform::ShareSheet>(std::make_shared<platform::WebShareSheet>());
  Add<platform::PhotoGallery>(std::make_shared<platform::WebPhotoGallery>());
}

}  // namespace app
