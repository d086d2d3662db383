/*
 * Builds WAV files byte by byte, writes them under a temporary content root and loads them through
 * the engine's own clip loading. The fixture redirects the resource root for each test and puts
 * the old one back afterwards.
 */
#include "tests/engine/audio/AudioTestSupport.hpp"

#include <fstream>

namespace audio_test {
namespace {

// Lowest byte first, as WAV wants: 8000 in four bytes becomes 40 1F 00 00 in hex.
void Put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * i)));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(tag[i]));
}

}  // namespace

std::vector<uint8_t> MakeWav(int rate, int channels, int bits, int frames) {
  const int bytesPerSample = bits / 8;
  const uint32_t dataSize = uint32_t(frames * channels * bytesPerSample);
  std::vector<uint8_t> out;
  PutTag(out, "RIFF");
  // The size counts what follows it: 4 bytes of WAVE, 24 of the fmt chunk, 8 of the data header,
  // then the samples.
  Put(out, 36 + dataSize, 4);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put(out, 16, 4);
  Put(out, 1, 2);  // PCM
  Put(out, uint32_t(channels), 2);
  Put(out, uint32_t(rate), 4);
  Put(out, uint32_t(rate * channels * bytesPerSample), 4);
  Put(out, uint32_t(channels * bytesPerSample), 2);
  Put(out, uint32_t(bits), 2);
  PutTag(out, "data");
  Put(out, dataSize, 4);
  for (int i = 0; i < frames * channels; ++i)
    Put(out, bits == 8 ? uint32_t(128 + i % 100) : uint32_t(i % 1000), bytesPerSample);
  return out;
}

void WriteFile(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(file.parent_path());
  // The unnamed stream closes at the end of this statement, so the file is complete before a clip
  // is loaded from it.
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

AudioTest::AudioTest() : oldRoot_(eng::Resources::Root()) {
  eng::Resources::SetRoot(content());
}

AudioTest::~AudioTest() {
  eng::Resources::SetRoot(oldRoot_);
}

std::shared_ptr<eng::AudioClip> AudioTest::MakeClip(const std::string& name, float seconds) {
  const int rate = 8000;
  WriteFile(content() / "sounds" / (name + ".wav"), MakeWav(rate, 1, 16, int(rate * seconds)));
  return eng::AudioClip::Load("sounds/" + name);
}

}  // namespace audio_test
