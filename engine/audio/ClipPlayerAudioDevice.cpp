/*
 * Keeps a VoiceTimeline for each voice on the player's clock, and starts or stops the player's
 * sources to match it. Play first sweeps out ended voices and unheld clips, then gets the clip's
 * number, starts a source and only then records the voice, so a refused start leaves no voice
 * behind. Pause, Resume, Update and the queries look the voice up through Find, which treats an
 * ended voice as unknown. Play, Resume and Restart take a source's offset and gains from SourceAt.
 */
#include "engine/audio/ClipPlayerAudioDevice.hpp"

#include <utility>

#include "engine/core/Log.hpp"

namespace eng {

ClipPlayerAudioDevice::ClipPlayerAudioDevice(std::unique_ptr<ClipPlayer> player)
    : player_(std::move(player)) {}

ClipPlayerAudioDevice::~ClipPlayerAudioDevice() {
  // Sources stop before their clips are forgotten, so no source still needs the samples.
  for (const auto& entry : voices_) player_->Stop(entry.first);
  for (const Clip& c : clips_) player_->Forget(c.number);
}

int ClipPlayerAudioDevice::ClipNumber(const std::shared_ptr<AudioClip>& clip) {
  // A new clip can get the address of one that has died, so the pointer alone is no proof: the
  // entry must also still be alive, or the new clip would sound with the old samples.
  for (const Clip& c : clips_)
    if (c.key == clip.get() && !c.clip.expired()) return c.number;
  const int number = nextClip_++;
  if (!player_->Upload(number, *clip)) {
    Log::Warning("Audio: cannot prepare " + clip->name() + " for the sound output");
    return 0;
  }
  clips_.push_back({clip, clip.get(), number});
  return number;
}

void ClipPlayerAudioDevice::LetGo() {
  const double now = player_->Now();
  // Voices go first because each holds its clip: a clip kept alive only by an ended voice then
  // goes in the same sweep.
  std::erase_if(voices_, [&](const auto& entry) {
    if (!entry.second.timeline.Ended(now)) return false;
    player_->Stop(entry.first);
    return true;
  });
  // A clip held by a voice is still alive, so only clips nobody plays are forgotten.
  std::erase_if(clips_, [&](const Clip& c) {
    if (!c.clip.expired()) return false;
    player_->Forget(c.number);
    return true;
  });
}

ClipPlayer::Source ClipPlayerAudioDevice::SourceAt(const Voice& v, double now) const {
  return {v.number, v.timeline.Position(now), v.settings.pitch, v.settings.loop, StereoGains::Of(v.settings)};
}

const ClipPlayerAudioDevice::Voice* ClipPlayerAudioDevice::Find(VoiceId voice) const {
  const auto it = voices_.find(voice);
  return it != voices_.end() && !it->second.timeline.Ended(player_->Now()) ? &it->second : nullptr;
}

ClipPlayerAudioDevice::Voice* ClipPlayerAudioDevice::Find(VoiceId voice) {
  return const_cast<Voice*>(std::as_const(*this).Find(voice));
}

VoiceId ClipPlayerAudioDevice::Play(const std::shared_ptr<AudioClip>& clip, const VoiceSettings& settings) {
  if (!clip || clip->frames() == 0) return 0;
  LetGo();
  Voice v;
  v.clip = clip;
  v.number = ClipNumber(clip);
  if (v.number == 0) return 0;
  v.settings = settings;
  // Corrected before the timeline and the source are built, so both run at the same speed.
  if (v.settings.pitch <= 0) v.settings.pitch = 1;
  const double now = player_->Now();
  v.timeline = VoiceTimeline(now, clip->length(), v.settings.pitch, v.settings.loop);
  const VoiceId id = NewVoiceId();
  if (!player_->Start(id, SourceAt(v, now))) {
    Log::Warning("Audio: cannot play " + clip->name());
    return 0;
  }
  voices_[id] = std::move(v);
  return id;
}

void ClipPlayerAudioDevice::Stop(VoiceId voice) {
  // Erases without Find, so a voice that has ended but is not yet swept goes too, and unknown ids
  // do not reach the player.
  if (voices_.erase(voice)) player_->Stop(voice);
}

void ClipPlayerAudioDevice::Pause(VoiceId voice) {
  Voice* v = Find(voice);
  if (!v || v->timeline.paused()) return;
  v->timeline.Pause(player_->Now());
  player_->Stop(voice);
}

void ClipPlayerAudioDevice::Resume(VoiceId voice) {
  Voice* v = Find(voice);
  if (!v || !v->timeline.paused()) return;
  const double now = player_->Now();
  v->timeline.Resume(now);
  if (!player_->Start(voice, SourceAt(*v, now))) Log::Warning("Audio: cannot resume " + v->clip->name());
}

void ClipPlayerAudioDevice::Update(VoiceId voice, const VoiceSettings& settings) {
  Voice* v = Find(voice);
  if (!v) return;
  // Loop and pitch stay as the voice started; they apply at the next Play.
  v->settings.volume = settings.volume;
  v->settings.pan = settings.pan;
  v->settings.mute = settings.mute;
  // A paused voice has no source: it takes its gains when it resumes.
  if (!v->timeline.paused()) player_->SetGains(voice, StereoGains::Of(v->settings));
}

bool ClipPlayerAudioDevice::IsPlaying(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v && !v->timeline.paused();
}

float ClipPlayerAudioDevice::Time(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v ? float(v->timeline.Position(player_->Now())) : 0.0f;
}

void ClipPlayerAudioDevice::Restart() {
  const double now = player_->Now();
  for (const auto& [id, v] : voices_) {
    // Ended voices can still be in the map, as the sweep runs only in Play.
    if (v.timeline.paused() || v.timeline.Ended(now)) continue;
    if (!player_->Start(id, SourceAt(v, now))) Log::Warning("Audio: cannot play " + v.clip->name());
  }
}

}  // namespace eng
