// Helpers of the audio tests: WAV files made in memory, a content folder in a temporary
// directory, and a recording device installed for the test's duration.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/RecordingAudioDevice.hpp"
#include "tests/support/Harness.hpp"
#include "tests/support/ScopedService.hpp"

namespace audio_test {

// A PCM WAV file of `frames` frames; sample values rise by one per sample (8-bit files are
// unsigned and so start at 128).
std::vector<uint8_t> MakeWav(int rate, int channels, int bits, int frames);
void WriteFile(const std::filesystem::path& file, const std::vector<uint8_t>& bytes);

// A headless engine whose content root is a fresh temporary folder, with a recording
// device as the program's audio device.
class AudioTest : public ::testing::Test {
 protected:
  AudioTest();
  ~AudioTest() override;

  // Writes <content>/sounds/<name>.wav and loads it as a clip.
  std::shared_ptr<eng::AudioClip> MakeClip(const std::string& name, float seconds = 1.0f);

  // The content root: a folder inside the test's temporary folder.
  std::filesystem::path content() const { return h.tempDir() / "content"; }

  testing_support::Harness h;
  std::shared_ptr<eng::RecordingAudioDevice> device = std::make_shared<eng::RecordingAudioDevice>();
  testing_support::ScopedService<eng::AudioDevice> installedDevice{device};

 private:
  std::filesystem::path oldRoot_;
};

}  // namespace audio_test
