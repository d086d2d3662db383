/*
 * Carries one spot from registration through hint, giving up and reveal. Start registers it, hides
 * it and makes its twin; after that the two are joined only by their `pair` links, over which a
 * reveal on one reaches the other. The image's alpha doubles as state: 1 means found or given up,
 * and the pulse ends itself when it sees that value.
 */
#include "game/finddiff/DifferenceObject.hpp"

#include <algorithm>

#include "engine/core/FieldTraits.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/MathUtil.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/ui/Image.hpp"
#include "game/audio/Audio.hpp"
#include "game/finddiff/FindDiffManager.hpp"
#include "game/finddiff/PositionalParticleManager.hpp"
#include "game/kit/TapOrDrag.hpp"

namespace game {

void DifferenceObject::Describe(eng::TypeBuilder<DifferenceObject>& t) {
  t.Field("pair", &DifferenceObject::pair);
  t.Field("hintedAt", &DifferenceObject::hintedAt);
  t.Operation("Reveal", &DifferenceObject::Reveal);
  t.Operation("Break", &DifferenceObject::Break);
  t.Operation("HintAt", &DifferenceObject::HintAt);
}

void DifferenceObject::Start() {
  FindDiffManager* manager = FindDiffManager::Of(engine());
  if (!manager) {
    eng::Log::Warning("DifferenceObject: no FindDiffManager in this scene; the spot stays unregistered");
    return;
  }
  // Each spot counts itself, so one difference adds 2, one for the top spot and one for its copy.
  manager->objToWinAmount += 1;
  bottomImage = manager->bottomImg;
  img = gameObject().GetComponent<eng::Image>();
  if (img) img->color = eng::Color::Clear();
  CopyToBottomImg();
}

void DifferenceObject::CopyToBottomImg() {
  if (pair) return;
  eng::GameObject* bottom = bottomImage.get();
  if (!bottom) return;
  eng::GameObject* clone = engine().Instantiate(gameObject(), bottom);
  DifferenceObject* twin = clone->GetComponent<DifferenceObject>();
  if (!twin) return;
  pair = twin;
  clone->transform().SetAnchoredPosition(transform().anchoredPosition());
  // The back link has to be set before the twin's own Start runs: CopyToBottomImg returns early on
  // a set pair, and without it the copy would copy itself in turn.
  twin->pair = this;
  twin->SetEnabled(true);
}

void DifferenceObject::OnPointerClick(eng::PointerEventData& e) {
  if (WasDrag(engine(), e)) return;  // a swipe over the picture is no tap
  Reveal();
  PositionalParticleManager* ppm = PositionalParticleManager::Of(engine());
  if (ppm) ppm->MoveToTap(ppm->toMoveWin.get(), e.position, PositionalParticleManager::Depth::Zero);
  eng::Log::Info(eng::ToString(e.position) + "    Event");
  if (ppm && ppm->winPs) ppm->winPs->Play();
}

void DifferenceObject::Reveal() {
  if (clicked) return;
  if (img) img->color = eng::Color::White();
  // Set before the twin is called, because the twin calls back into this method and must meet the
  // early return. The twin finishes first, so one tap takes objFound from 0 to 1 for the twin and
  // then to 2 for this spot.
  clicked = true;
  if (DifferenceObject* twin = pair.get()) twin->Reveal();
  if (FindDiffManager* manager = FindDiffManager::Of(engine())) manager->CheckWinCondition();
  hintedAt = true;
  PlaySound(engine(), "diffFound");
}

void DifferenceObject::HintAt() {
  if (hintedAt) return;
  if (img) img->color.a = kHintAlpha;
  hintedAt = true;
  StartCoroutine(ShiftColor());
}

void DifferenceObject::Break() {
  StopAllCoroutines();
  // A found spot has alpha 1 and keeps its white tint; hidden (0) and hinted (0.6) spots turn red.
  if (img && img->color.a != 1.0f) img->color = {1, 0, 0, 1};
}

eng::Routine DifferenceObject::Pulse(bool toRed) {
  const double timeStart = engine().time().time;
  for (;;) {
    if (!img || img->color.a == 1.0f) co_return;  // revealed meanwhile
    const float t = static_cast<float>((engine().time().time - timeStart) / kPulseSeconds);
    if (t >= 1) {
      // Each leg starts the opposite one and ends, so the pulse goes on until the spot is revealed
      // or Break stops the coroutines.
      StartCoroutine(toRed ? ShiftColorB() : ShiftColor());
      co_return;
    }
    const float k = eng::Clamp01(t);
    // Green and blue move together: 0.3 s into a leg t is 0.25, so gb is 0.75 on the way to red
    // and 0.25 on the way back.
    const float gb = toRed ? 1 - k : k;
    img->color = {1, gb, gb, 1};
    img->color.a = kHintAlpha;
    co_await eng::Seconds{0.01f};
  }
}

eng::Routine DifferenceObject::ShiftColor() {
  return Pulse(true);
}

eng::Routine DifferenceObject::ShiftColorB() {
  return Pulse(false);
}

}  // namespace game
