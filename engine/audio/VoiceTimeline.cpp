/*
 * Works out a clip position from the start time, the total paused time and the clock reading
 * passed in, with no per-frame update.
 */
#include "engine/audio/VoiceTimeline.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

VoiceTimeline::VoiceTimeline(double now, float length, float pitch, bool loop)
    : started_(now), length_(std::max(0.0f, length)), pitch_(pitch > 0 ? pitch : 1.0f), loop_(loop) {}

void VoiceTimeline::Pause(double now) {
  if (paused_) return;
  paused_ = true;
  pausedAt_ = now;
}

void VoiceTimeline::Resume(double now) {
  if (!paused_) return;
  paused_ = false;
  pausedFor_ += std::max(0.0, now - pausedAt_);
}

double VoiceTimeline::Elapsed(double now) const {
  const double at = paused_ ? pausedAt_ : now;
  // Started at 10, paused for 2 seconds, pitch 2: at 15 this gives (15 - 10 - 2) * 2 = 6.
  return std::max(0.0, at - started_ - pausedFor_) * pitch_;
}

bool VoiceTimeline::Ended(double now) const {
  return !loop_ && Elapsed(now) >= length_;
}

double VoiceTimeline::Position(double now) const {
  if (Ended(now)) return 0;
  const double t = Elapsed(now);
  // A looping clip of zero length takes the second branch, as fmod by zero gives NaN.
  return loop_ && length_ > 0 ? std::fmod(t, length_) : std::min(t, length_);
}

}  // namespace eng
