// The device services of a run, installed and removed in one place: what a headless run and a
// window each have, and that removing them puts back, newest first, what was there before.
#include "app/Services.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/DeferredAudioDevice.hpp"
#include "platform/address/AddressOpener.hpp"
#include "platform/address/RecordingAddressOpener.hpp"
#include "platform/gallery/PhotoGallery.hpp"
#include "platform/share/ShareSheet.hpp"
#include "tests/support/ScopedService.hpp"

namespace {

using eng::Devices;

// Builds a headless set and then a window set, each in its own block, so the first is destroyed
// before the second is installed. The lookups go through the shared Devices() registry, which must
// hold none of the four services once both blocks have ended.
TEST(ServicesTest, EachKindOfRunHasItsSetAndLeavesNothingBehind) {
  {
    app::Services headless{app::ServiceOptions{.headless = true}};
    EXPECT_NE(Devices().Get<eng::AudioDevice>(), nullptr) << "a silent device";
    EXPECT_NE(Devices().Get<platform::PhotoGallery>(), nullptr) << "pictures still go to the pictures folder";
    EXPECT_EQ(Devices().Get<platform::AddressOpener>(), nullptr) << "no one to show an address to";
    EXPECT_EQ(Devices().Get<platform::ShareSheet>(), nullptr);
    // A headless run does have an audio device in the registry, but windowAudio() stays null for
    // it.
    EXPECT_EQ(headless.windowAudio(), nullptr);
  }
  {
    app::Services window{app::ServiceOptions{.headless = false}};
    ASSERT_NE(window.windowAudio(), nullptr);
    // The registry must hand out the very object that windowAudio() returns, not another device.
    EXPECT_EQ(Devices().Get<eng::AudioDevice>(), window.windowAudio().get())
        << "sounds wait in the stand-in until the device opens";
    EXPECT_NE(Devices().Get<platform::AddressOpener>(), nullptr);
    EXPECT_NE(Devices().Get<platform::ShareSheet>(), nullptr);
  }
  EXPECT_EQ(Devices().Get<eng::AudioDevice>(), nullptr);
  EXPECT_EQ(Devices().Get<platform::PhotoGallery>(), nullptr);
  EXPECT_EQ(Devices().Get<platform::AddressOpener>(), nullptr);
  EXPECT_EQ(Devices().Get<platform::ShareSheet>(), nullptr);
}

// Notes when it goes.
struct Noted {
  Noted(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
  // The destructor is the only place that writes to the log, so the order of entries is the order
  // of destruction. The log is held by reference and must outlive the object.
  ~Noted() { log.push_back(name); }
  std::vector<std::string>& log;
  std::string name;
};
// Two separate types, because the registry looks services up by type and both must be installed at
// once.
struct First : Noted {
  using Noted::Noted;
};
struct Second : Noted {
  using Noted::Noted;
};

// Installs an outer opener, covers it with an inner one through Services, and checks that the end
// of the block uncovers the outer one again.
TEST(ServicesTest, RemovingPutsBackWhatWasThereNewestFirst) {
  platform::RecordingAddressOpener outer;
  testing_support::ScopedService<platform::AddressOpener> installed{&outer};
  // Declared outside the block because the destructors write to it as the block ends.
  std::vector<std::string> log;
  {
    platform::RecordingAddressOpener inner;  // outlives its installation
    app::Services services;
    services.AddUnowned<platform::AddressOpener>(inner);
    // The test keeps no pointer of its own to these two objects, so the empty log below shows that
    // the installation keeps them alive.
    services.Add(std::make_shared<First>(log, "first"));
    services.Add(std::make_shared<Second>(log, "second"));
    EXPECT_EQ(Devices().Get<platform::AddressOpener>(), &inner);
    EXPECT_TRUE(log.empty()) << "the registry shares them";
  }
  // "first" was added before "second", so removal in reverse order logs "second" first.
  EXPECT_EQ(log, (std::vector<std::string>{"second", "first"}));
  EXPECT_EQ(Devices().Get<platform::AddressOpener>(), &outer) << "what was there before is back";
  EXPECT_EQ(Devices().Get<First>(), nullptr);
}

}  // namespace
