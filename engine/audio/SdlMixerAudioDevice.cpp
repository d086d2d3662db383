/*
 * Plays each voice on a mixer channel of its own. Slot c of channelOwner_ holds the id of the
 * voice on channel c, or 0 when it is free, and a voice counts as known only while its slot names
 * it. Play takes samples converted for the clip and pitch from ChunkFor and a channel from
 * FreeChannel, sets the gains and starts the sound. The end of a sound is noticed by asking the
 * mixer, in IsPlaying, Time and FreeChannel; the timeline only supplies the position.
 */
#include "engine/audio/SdlMixerAudioDevice.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/NullAudioDevice.hpp"
#include "engine/audio/SdlMixerLibrary.hpp"
#include "engine/audio/SdlPcmConvert.hpp"
#include "engine/audio/StereoGains.hpp"
#include "engine/core/Log.hpp"

namespace eng {
namespace {

// Only the starting number: FreeChannel doubles it when all are taken, to 32, then 64.
constexpr int kFirstChannels = 16;
constexpr int kRate = 44100;
// The mixer's buffer in sample frames: 1024 at 44100 Hz is about 23 ms, which adds to the delay
// before a sound is heard.
constexpr int kChunkSamples = 1024;

// The loaded library: every caller below runs after Open found it.
const SdlMixerLibrary& Mix() {
  return *SdlMixerLibrary::Get();
}

}  // namespace

// A clip's samples converted for one pitch. The mixer plays straight from `data` without copying
// it, so `data` must stay unchanged while `chunk` exists; the destructor body frees `chunk` before
// the members, `data` among them, are destroyed. Each voice shares its chunk, which thus outlives
// its entry in chunks_ if need be.
struct SdlMixerAudioDevice::Chunk {
  std::weak_ptr<AudioClip> clip;
  const AudioClip* key = nullptr;
  float pitch = 1;
  std::vector<uint8_t> data;
  Mix_Chunk* chunk = nullptr;
  ~Chunk() {
    if (chunk) Mix().FreeChunk(chunk);  // also halts any channel still playing it
  }
};

std::shared_ptr<SdlMixerAudioDevice> SdlMixerAudioDevice::Open(std::string* why) {
  auto fail = [why](const char* step) -> std::shared_ptr<SdlMixerAudioDevice> {
    if (why) *why = std::string(step) + ": " + SDL_GetError();
    return nullptr;
  };
  std::string missing;
  if (!SdlMixerLibrary::Get(&missing)) {
    if (why) *why = "mixer library: " + missing;
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("SDL audio");
  if (Mix().OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, kChunkSamples) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return fail("mixer");
  }
  int rate = 0, channels = 0;
  Uint16 format = 0;
  // The opened output may differ from what was asked for, so clips are converted to what the mixer
  // reports.
  Mix().QuerySpec(&rate, &format, &channels);
  Mix().AllocateChannels(kFirstChannels);
  return std::shared_ptr<SdlMixerAudioDevice>(new SdlMixerAudioDevice(rate, format, channels));
}

double SdlMixerAudioDevice::Now() {
  return double(SDL_GetTicks64()) / 1000.0;
}

SdlMixerAudioDevice::SdlMixerAudioDevice(int rate, uint16_t format, int channels)
    : rate_(rate), format_(format), outChannels_(channels), channelOwner_(kFirstChannels, 0) {}

SdlMixerAudioDevice::~SdlMixerAudioDevice() {
  // Chunks are freed through the mixer, so both holders of them, voices_ and chunks_, must be
  // emptied before it closes.
  Mix().HaltChannel(-1);
  voices_.clear();
  chunks_.clear();
  Mix().CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<SdlMixerAudioDevice::Chunk> SdlMixerAudioDevice::ChunkFor(
    const std::shared_ptr<AudioClip>& clip, float pitch) {
  // Chunks of clips nobody holds any more go (voices still playing them keep their own).
  std::erase_if(chunks_, [](const auto& c) { return c->clip.expired(); });
  // With dead clips' chunks gone, an equal address can only mean the same clip.
  for (auto& c : chunks_)
    if (c->key == clip.get() && c->pitch == pitch) return c;
  // Played at pitch p, the clip's samples pass as if recorded at p times their rate.
  const int sourceRate = std::max(1, int(std::lround(clip->sampleRate() * double(pitch))));
  const auto* bytes = reinterpret_cast<const uint8_t*>(clip->samples().data());
  // A one-second clip at 22050 Hz played at pitch 2 goes in as 44100 Hz, so it comes out half a
  // second long and an octave up.
  auto pcm = ConvertPcm({bytes, clip->samples().size() * sizeof(int16_t)},
                        {AUDIO_S16SYS, clip->channels(), sourceRate}, {format_, outChannels_, rate_});
  if (!pcm) {
    Log::Warning("Audio: cannot prepare " + clip->name() + ": " + SDL_GetError());
    return nullptr;
  }
  auto chunk = std::make_shared<Chunk>();
  chunk->clip = clip;
  chunk->key = clip.get();
  chunk->pitch = pitch;
  chunk->data = std::move(*pcm);
  chunk->chunk = Mix().QuickLoad_RAW(chunk->data.data(), Uint32(chunk->data.size()));
  if (!chunk->chunk) {
    Log::Warning("Audio: cannot prepare " + clip->name() + ": " + SDL_GetError());
    return nullptr;
  }
  chunks_.push_back(chunk);
  return chunk;
}

bool SdlMixerAudioDevice::Owns(VoiceId voice, const Voice& v) const {
  return v.channel >= 0 && v.channel < int(channelOwner_.size()) && channelOwner_[size_t(v.channel)] == voice;
}

const SdlMixerAudioDevice::Voice* SdlMixerAudioDevice::Find(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && Owns(voice, it->second) ? &it->second : nullptr;
}

SdlMixerAudioDevice::Voice* SdlMixerAudioDevice::Find(VoiceId voice) {
  return const_cast<Voice*>(std::as_const(*this).Find(voice));
}

int SdlMixerAudioDevice::FreeChannel() {
  // Voices that have ended give their channel back.
  std::erase_if(voices_, [this](const auto& e) {
    const Voice& v = e.second;
    // A paused voice keeps its channel however long it waits; one that is not paused is over once
    // the mixer has finished its channel.
    const bool over = !Owns(e.first, v) || (!v.timeline.paused() && !Mix().Playing(v.channel));
    if (over && Owns(e.first, v)) channelOwner_[size_t(v.channel)] = 0;
    return over;
  });
  for (size_t c = 0; c < channelOwner_.size(); ++c)
    if (channelOwner_[c] == 0) return int(c);
  // The first new channel has the old count as its index: with channels 0 to 15 taken, the table
  // grows to 32 and 16 is returned.
  const int first = int(channelOwner_.size());
  channelOwner_.resize(channelOwner_.size() * 2, 0);
  Mix().AllocateChannels(int(channelOwner_.size()));
  return first;
}

void SdlMixerAudioDevice::ApplyMix(const Voice& v) const {
  // An audible volume of 0.5 becomes 64 of the mixer's 128.
  Mix().Volume(v.channel, int(std::lround(AudibleVolume(v.settings) * MIX_MAX_VOLUME)));
  const StereoGains sides = StereoGains::OfPan(v.settings.pan);
  Mix().SetPanning(v.channel, Uint8(std::lround(255 * sides.left)), Uint8(std::lround(255 * sides.right)));
}

VoiceId SdlMixerAudioDevice::Play(const std::shared_ptr<AudioClip>& clip, const VoiceSettings& settings) {
  if (!clip || clip->frames() == 0) return 0;
  const float pitch = settings.pitch > 0 ? settings.pitch : 1.0f;
  auto chunk = ChunkFor(clip, pitch);
  if (!chunk) return 0;
  const int channel = FreeChannel();
  Voice v;
  v.channel = channel;
  v.chunk = chunk;
  v.settings = settings;
  v.settings.pitch = pitch;
  v.timeline = VoiceTimeline(Now(), clip->length(), pitch, settings.loop);
  // Set before the sound starts, so its first samples are not heard with the gains of the
  // channel's previous voice.
  ApplyMix(v);
  if (Mix().PlayChannel(channel, chunk->chunk, settings.loop ? -1 : 0) < 0) {
    Log::Warning("Audio: cannot play " + clip->name() + ": " + SDL_GetError());
    return 0;
  }
  const VoiceId id = NewVoiceId();
  // The channel is claimed only after a successful start; after a failure its slot is still 0 and
  // the next Play can use it.
  channelOwner_[size_t(channel)] = id;
  voices_[id] = std::move(v);
  return id;
}

void SdlMixerAudioDevice::Stop(VoiceId voice) {
  if (Voice* v = Find(voice)) {
    Mix().HaltChannel(v->channel);
    channelOwner_[size_t(v->channel)] = 0;
  }
  voices_.erase(voice);
}

void SdlMixerAudioDevice::Pause(VoiceId voice) {
  Voice* v = Find(voice);
  if (!v || v->timeline.paused()) return;
  Mix().Pause(v->channel);
  v->timeline.Pause(Now());
}

void SdlMixerAudioDevice::Resume(VoiceId voice) {
  Voice* v = Find(voice);
  if (!v || !v->timeline.paused()) return;
  Mix().Resume(v->channel);
  v->timeline.Resume(Now());
}

void SdlMixerAudioDevice::Update(VoiceId voice, const VoiceSettings& settings) {
  Voice* v = Find(voice);
  if (!v) return;
  // Loop and pitch stay as the voice started; they apply at the next Play.
  v->settings.volume = settings.volume;
  v->settings.pan = settings.pan;
  v->settings.mute = settings.mute;
  ApplyMix(*v);
}

bool SdlMixerAudioDevice::IsPlaying(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v && !v->timeline.paused() && Mix().Playing(v->channel);
}

float SdlMixerAudioDevice::Time(VoiceId voice) const {
  const Voice* v = Find(voice);
  // A finished voice stays in the map until the next sweep while its clock runs on, so the mixer
  // is asked first and the time is 0 once it has ended.
  if (!v || (!v->timeline.paused() && !Mix().Playing(v->channel))) return 0;
  return float(v->timeline.Position(Now()));
}

std::shared_ptr<AudioDevice> OpenAudioDeviceOrNull() {
  std::string why;
  if (auto device = SdlMixerAudioDevice::Open(&why)) return device;
  Log::Info("Audio: no sound device (" + why + "), playing silently");
  return std::make_shared<NullAudioDevice>();
}

}  // namespace eng
