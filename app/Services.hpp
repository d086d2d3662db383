// Services: the device services of one run (eng::Devices()), installed together and removed
// together, newest first, each putting back what was there before it. The backend's own set comes
// from the constructor, one file per backend:
//   app/Services.cpp          the desktop: sound (through a stand-in until the first frame is
//                             shown), the desktop's address opener and share sheet, and the photo
//                             gallery (the pictures folder); a headless run has no sound, and no
//                             one to show an address or a share sheet to, so it installs neither
//                             (such a request is only logged);
//   app/web/WebServices.cpp   the browser: Web Audio, the page's tab opening, share and download.
// GameRuntime owns the objects and adds what every backend shares once its owner exists: the
// settings store and the ad network.
//
// A new device service is one line in each backend's constructor (see "A new platform service" in
// docs/architecture.md). Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ServiceRegistry.hpp"

namespace eng {
class DeferredAudioDevice;
}

namespace app {

struct ServiceOptions {
  bool headless = false;  // frames in memory: no window, no sound, no one to show things to
};

class Services {
 public:
  // None yet: each comes with Add.
  Services() = default;
  // The backend's own set.
  explicit Services(const ServiceOptions& options);
  ~Services() {
    while (!undo_.empty()) {
      std::function<void()> putBack = std::move(undo_.back());
      undo_.pop_back();
      putBack();
    }
  }
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  // Installs one more service, shared with the caller; removed with the others.
  template <class T>
  void Add(std::shared_ptr<T> service) {
    std::shared_ptr<T> previous = eng::Devices().Exchange<T>(std::move(service));
    undo_.push_back(
        [previous = std::move(previous)]() mutable { eng::Devices().Exchange<T>(std::move(previous)); });
  }
  // Installs one more service the caller owns; it must outlive this object.
  template <class T>
  void AddUnowned(T& service) {
    Add(std::shared_ptr<T>(std::shared_ptr<T>{}, &service));
  }

  // The desktop window's sound until the real device opens after the first frame (App attaches
  // it then); null elsewhere.
  const std::shared_ptr<eng::DeferredAudioDevice>& windowAudio() const { return windowAudio_; }

 private:
  std::vector<std::function<void()>> undo_;
  std::shared_ptr<eng::DeferredAudioDevice> windowAudio_;
};

}  // namespace app
