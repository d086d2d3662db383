/*
 * Works out one look per frame from the spot's state and the missed flag, then switches the three
 * child images to match, so at most one is on. The hint image's scale follows from the time at
 * which the hinted look began.
 */
#include "game/finddiff/SpotMarks.hpp"

#include <cmath>
#include <numbers>

#include "engine/core/Engine.hpp"
#include "engine/ui/Image.hpp"
#include "game/finddiff/DifferenceObject.hpp"

namespace game {

namespace {

void Show(const eng::Ref<eng::Image>& img, bool on) {
  if (eng::Image* i = img.get()) i->gameObject().SetActive(on);
}

}  // namespace

void SpotMarks::Describe(eng::TypeBuilder<SpotMarks>& t) {
  t.Field("found", &SpotMarks::found);
  t.Field("hint", &SpotMarks::hint);
  t.Field("missed", &SpotMarks::missed);
}

// The order decides: found wins over missed, and missed over a hint. A hinted spot without a tint
// image counts as still hinted.
SpotMarks::Look SpotMarks::Current() const {
  const DifferenceObject* spot = gameObject().GetComponent<DifferenceObject>();
  if (!spot) return Look::Hidden;
  if (spot->clicked) return Look::Found;
  if (missedShown_) return Look::Missed;
  if (!spot->hintedAt) return Look::Hidden;
  // A running hint keeps the spot's tint at the hint's alpha; a given-up one is opaque red.
  const eng::Image* tint = spot->img.get();
  return tint && tint->color.a >= 1.0f ? Look::GivenUp : Look::Hinted;
}

void SpotMarks::Update() {
  const Look now = Current();
  // Taken only on entering the look, so each pulse begins at phase 0, where the scale is 1.
  if (now != look_ && now == Look::Hinted) pulseStart_ = engine().time().time;
  look_ = now;
  Show(found, now == Look::Found);
  Show(hint, now == Look::Hinted || now == Look::GivenUp);
  Show(missed, now == Look::Missed);
  if (eng::Image* h = hint.get()) {
    float s = 1.0f;
    if (now == Look::Hinted) {
      const double phase = (engine().time().time - pulseStart_) / kPulseSeconds;
      // At 0.4 s the phase is 0.5 and the cosine -1, so the scale peaks at 1.18; at 0.8 s it is
      // back to 1.
      s += kPulseGrowth * 0.5f * float(1.0 - std::cos(2.0 * std::numbers::pi * phase));
    }
    h->transform().SetLocalScale({s, s, 1.0f});
  }
}

}  // namespace game
