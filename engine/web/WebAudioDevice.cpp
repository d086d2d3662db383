#include "engine/web/WebAudioDevice.hpp"

#include <cstdint>

#include "engine/audio/NullAudioDevice.hpp"
#include "engine/core/Log.hpp"

// web/lib/audio.js. Voices are named by their id as a double (exact up to 2^53); clips by number.
extern "C" {
int wt_audio_open(void);  // 1 when open, 0 without Web Audio, -1 when open already
void wt_audio_on_allowed(void (*allowed)(void*), void* user);
void wt_audio_close(void);
double wt_audio_now(void);
int wt_audio_upload(int clip, const int16_t* samples, int frames, int channels, int rate);
void wt_audio_forget(int clip);
int wt_audio_start(double voice, int clip, double offset, float pitch, int loop, float left, float right);
void wt_audio_stop(double voice);
void wt_audio_gains(double voice, float left, float right);
}

namespace eng {
namespace {

// The page's side of the voices, once opened: it closes the page's sound (its listeners and its
// context) when it goes.
class WebClipPlayer final : public ClipPlayer {
 public:
  WebClipPlayer() = default;
  ~WebClipPlayer() override { wt_audio_close(); }
  WebClipPlayer(const WebClipPlayer&) = delete;
  WebClipPlayer& operator=(const WebClipPlayer&) = delete;

  double Now() const override { return wt_audio_now(); }
  bool Upload(int clip, const AudioClip& samples) override {
    return wt_audio_upload(clip, samples.samples().data(), int(samples.frames()), samples.channels(),
                           samples.sampleRate()) != 0;
  }
  void Forget(int clip) override { wt_audio_forget(clip); }
  bool Start(VoiceId voice, const Source& s) override {
    return wt_audio_start(double(voice), s.clip, s.offset, s.pitch, s.loop ? 1 : 0, s.gains.left,
                          s.gains.right) != 0;
  }
  void Stop(VoiceId voice) override { wt_audio_stop(double(voice)); }
  void SetGains(VoiceId voice, StereoGains gains) override {
    wt_audio_gains(double(voice), gains.left, gains.right);
  }
};

}  // namespace

WebAudioDevice::WebAudioDevice() : ClipPlayerAudioDevice(std::make_unique<WebClipPlayer>()) {
  wt_audio_on_allowed(&OnSoundAllowed, this);
}

// The page calls this once its context runs (after the first tap), between frames.
void WebAudioDevice::OnSoundAllowed(void* device) {
  static_cast<WebAudioDevice*>(device)->Restart();
}

std::shared_ptr<WebAudioDevice> WebAudioDevice::Open(std::string* why) {
  const int opened = wt_audio_open();
  if (opened <= 0) {
    if (why)
      *why = opened == 0 ? "the browser has no Web Audio" : "the page's sound is in use by another device";
    return nullptr;
  }
  return std::shared_ptr<WebAudioDevice>(new WebAudioDevice());
}

std::shared_ptr<AudioDevice> OpenAudioDeviceOrNull() {
  std::string why;
  if (auto device = WebAudioDevice::Open(&why)) return device;
  Log::Info("Audio: no sound device (" + why + "), playing silently");
  return std::make_shared<NullAudioDevice>();
}

}  // namespace eng
