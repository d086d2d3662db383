// VoiceTimeline: where a voice is in its clip, told from a device's clock (seconds that only go
// forward). The clip's own time moves at the voice's pitch times the clock's (pitch 2: twice as
// fast); time spent paused does not count. A clip that does not loop is over once its length has
// passed; a looping one goes round for ever.
#pragma once

namespace eng {

class VoiceTimeline {
 public:
  VoiceTimeline() = default;
  // A voice starting at `now` from the beginning of a clip of `length` seconds.
  VoiceTimeline(double now, float length, float pitch, bool loop);

  // Both do nothing when the voice already is so.
  void Pause(double now);
  void Resume(double now);

  bool paused() const { return paused_; }
  bool Ended(double now) const;
  // Seconds into the clip: within [0, length) for a loop, at most the length otherwise, and 0
  // once the voice is over.
  double Position(double now) const;

 private:
  // Seconds of the clip's time since the start, not wrapped.
  double Elapsed(double now) const;

  double started_ = 0;
  double pausedFor_ = 0;
  double pausedAt_ = 0;
  double length_ = 0;
  double pitch_ = 1;
  bool loop_ = false;
  bool paused_ = false;
};

}  // namespace eng
